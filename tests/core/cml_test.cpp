/*
 * Tests the CML document: parsing, typed fields, editing, searching and saving. A document is a
 * list of nodes with a cursor, Node, that edits and searches start from. A node's place in the
 * list and its id are separate things, and much of what is checked here is how the two stay in
 * step or differ. A fuzz test at the end feeds in shuffled pieces of the syntax.
 */
#include "core/cml.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "core/files.h"
#include "engine/random.h"
#include "support/test_world.h"

namespace lantern::QZT {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each node as its type and id, the cursor's in brackets: "A0 [B1]".
std::string Outline(const CML& document) {
  std::string outline;
  for (const NodeRef& node : document) {
    // The cursor is found by comparing node references, so two nodes with equal contents are not
    // confused.
    const std::string name = node->data_type + node->String("id");
    outline += (outline.empty() ? "" : " ") + (node == document.Node ? "[" + name + "]" : name);
  }
  return outline;
}

TEST(Cml, ParsesEveryKindOfLineAndWritesItBack) {
  CML document;
  ASSERT_TRUE(
      document.ParseFile("[early]dropped\n"
                         "< Hero > name = Rusty ; rule=a=b; brave\r\n"
                         "  [ home ] https://inn.example/door // a comment\n"
                         "[]loose\n"
                         "<>\n"
                         "< >lost=1\n"
                         "/// nothing\n"
                         "[name]a]b"));
  // Text before the first node and the field under the blank name are dropped. The last line
  // replaces Rusty but keeps the field's place, and its value runs on past the second bracket. A
  // second equals sign ends a value, so rule is a. The slashes in the address start no comment,
  // while those after the space do.
  const std::string text = document.ToString(true);
  EXPECT_EQ(text,
            "<Hero>\n\t[id]0\n\t[name]a]b\n\t[rule]a\n\t[home]https://inn.example/door\n"
            "\tbrave\n\t[]loose\n\t<>\n<CML Header>\n\t[Version]2.1\n");

  EXPECT_FALSE(document.ParseFile(""));
  // Reading the output back and writing it again must change nothing, so the header may not be
  // added twice.
  document.ParseFile(text);
  EXPECT_EQ(document.ToString(true), text);
  EXPECT_EQ(document.Node, document.Last()) << "writing moves the cursor to the header";
  EXPECT_THAT(document.ToString(false), testing::Not(testing::HasSubstr("[id]")));
}

TEST(Cml, FieldsReadAsWhatIsAskedOrAsZero) {
  cmlData node(0);
  // Overwrites the same field each time and returns the node, so each check below sees only its
  // own text.
  const auto holding = [&node](std::string_view text) -> const cmlData& {
    node.Set("f", text);
    return node;
  };
  EXPECT_EQ(holding(" +12 ").Int("f"), 12);
  EXPECT_EQ(holding("2.5").Int("f"), 0);
  // Three billion does not fit in an int and gives 0, while Long can hold it.
  EXPECT_EQ(holding("3000000000").Int("f"), 0);
  EXPECT_EQ(holding("3000000000").Long("f"), 3000000000);
  EXPECT_EQ(holding("2,5").Float("f"), 0);
  EXPECT_TRUE(holding(" TRUE ").Bool("f"));
  EXPECT_FALSE(holding("-1").Bool("f"));
  EXPECT_EQ(holding("(1, 2.5)").Vect2("f"), Vec2(1, 2.5f));
  EXPECT_EQ(holding("(1,2,3)").Vector("f"), Vec3(1, 2, 3));
  // A wrong number of parts gives zero rather than the parts that could be read. For a quaternion
  // the fallback is the identity, with 1 in the last place.
  EXPECT_EQ(holding("(1,2,3,4)").Vector("f"), Vec3(0));
  EXPECT_EQ(holding("(1,x,3,4)").Quat("f"), Vec4(0, 0, 0, 1));
  EXPECT_EQ(holding("RGBA(1, 0, 1, 0.5)").Color4("f"), (Color{1, 0, 1, 0.5f}));
  EXPECT_EQ(holding("(x:1.00, y:2.00, width:3.00, height:4.00)").Rect4("f"), (Rect{1, 2, 3, 4}));
  // Whole numbers without decimals are refused here, and the result is an empty rectangle.
  EXPECT_EQ(holding("(x:1, y:2, width:3, height:4)").Rect4("f"), Rect{});

  // At most seven significant digits are written, so 12345678 is rounded, and very small or large
  // values switch to an exponent.
  const std::pair<float, const char*> floats[] = {{0.4f, "0.4"},
                                                  {3, "3"},
                                                  {0.0001f, "0.0001"},
                                                  {0.00001f, "1E-05"},
                                                  {12345678, "1.234568E+07"}};
  for (const auto& [value, text] : floats) {
    node.Setf("f", value);
    EXPECT_EQ(node["f"], text);
  }
}

TEST(Cml, EditingKeepsIdsInStepAndTheCursorOnANode) {
  CML document;
  document.ParseFile("<A>\n<B>\n<C>");
  document.PositionAtNextNode();
  // The new node takes the cursor's place and becomes the cursor, and the ids after it move up by
  // one.
  document.InsertNode("N");
  EXPECT_EQ(Outline(document), "A0 [N1] B2 C3");
  document.RemoveNode(0);
  EXPECT_EQ(Outline(document), "[N0] B1 C2");
  // The cursor passes to the node that follows. Further down, where the last node is removed, it
  // falls back to the one before.
  document.RemoveCurrentNode();
  EXPECT_EQ(Outline(document), "[B0] C1");
  // Joining a document to itself must copy only the nodes it had at the start, or it would never
  // end.
  document.Join(&document, CMLCopyMode::new_id);
  document.PositionAtLastNode();
  document.RemoveCurrentNode();
  EXPECT_EQ(Outline(document), "B0 C1 [B2]");

  CML copies;
  copies.Join(&document, CMLCopyMode::no_id);
  copies.Join(&document, CMLCopyMode::old_id);
  // The copy is the seventh node, so its new id is 6.
  copies.CopyNode(*document.First());
  EXPECT_EQ(Outline(copies), "B C B B0 C1 B2 B6");
}

TEST(Cml, FindsNodesByPlaceTypeAndField) {
  CML document;
  document.ParseFile("<Bag>\n<Gem>id=9;red=1\n<Note>\n<Gem>red=0\n<Bag>\n<Gem>");
  // The children of a Bag end at the next Bag. AllChildNodesi lists them all, while Childreni
  // leaves out the Note.
  EXPECT_THAT(document.AllChildNodesi(), ElementsAre(1, 2, 3));
  EXPECT_THAT(document.Childreni(0), ElementsAre(1, 3));
  EXPECT_THAT(document.Children(5), IsEmpty());
  EXPECT_THAT(document.AllNodesOfTypei("Gem", 1, "Bag"), ElementsAre(1, 3));
  // This gives ids, not places: the first Gem is at place 1 but has id 9. The two Position calls
  // below differ in the same way.
  EXPECT_THAT(document.DataWithFieldi("red"), ElementsAre(9, 3));
  EXPECT_EQ(document.NodeWithField("red", "0"), document[3]);
  EXPECT_EQ(document.GetLastNodeOfTypei("Bag"), 4);
  EXPECT_FALSE(document.PositionAtNode(9));
  EXPECT_TRUE(document.PositionAtID(9));
  EXPECT_EQ(document.Node, document[1]);
}

TEST(Cml, AWalkSeesNodesThatAreAddedOnTheWay) {
  CML document;
  document.AddNode("Seed");
  int visited = 0;
  for (const NodeRef& node : document) {
    ++visited;
    // Ids 0 to 19 add one node each, so the seed and 20 shoots make 21 visits.
    if (node->ID() < 20) document.AddNode("Shoot");
  }
  EXPECT_EQ(visited, 21);
}

TEST(Cml, RefusesPlacesThatDoNotExist) {
  CML document;
  document.AddNode("A");
  EXPECT_EQ(document[-1], nullptr);
  EXPECT_FALSE(document.RemoveNode(-1));
  EXPECT_FALSE(document.InsertNode(-1, "B"));
  // With one node, place 1 would be the end of the list and 2 would leave a hole. The only node
  // cannot be removed either.
  EXPECT_FALSE(document.InsertNode(2, "B"));
  EXPECT_FALSE(document.RemoveCurrentNode());
  EXPECT_FALSE(document.PositionAtNextNode());
  EXPECT_THAT(document.Children(), IsEmpty());
  EXPECT_EQ(Outline(document), "A0");
}

TEST(Cml, AnyScrambleOfItsSyntaxCanBeReadEditedAndWritten) {
  // The line break is listed twice to make it twice as likely. 2147483647 is the largest 32-bit
  // int, so counting an id up from it would overflow.
  const std::vector<std::string> pieces = {"<A>", "<CML Header>", "<",          ">",  "[id]", "[",
                                           "]",   "\n",           "\n",         "//", ":",    ";",
                                           "=",   "-1",           "2147483647", " "};
  Dice dice(1);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    for (int i = 0; i < 24; ++i) text += pieces[dice.Range(0, static_cast<int>(pieces.size()))];
    CML document;
    // The results of these calls are ignored, as they only have to survive the input. The version
    // is checked after ToString, which adds the header.
    document.ParseFile(text);
    document.PositionAtNextNode();
    document.Children();
    document.InsertNode("B");
    document.RemoveCurrentNode();
    document.ToString();
    ASSERT_EQ(document.DocumentCMLVersion(), CML::CMLVersion) << text;
  }
}

TEST(Cml, AFailedSaveLeavesTheOldFileWhole) {
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/map.txt";
  CML document;
  document.AddNode("Node", "x=1");
  ASSERT_TRUE(document.SaveFile(path, false));
  EXPECT_EQ(ReadWholeFile(path), "<Node>\n\t[x]1\n\n<CML Header>\n\t[Version]2.1\n\n");

  document.First()->Seti("x", 2);
  // The save goes through a file with this name first, so a folder in its place makes it fail
  // before the old file is touched.
  std::filesystem::create_directory(path + ".new");
  EXPECT_FALSE(document.SaveFile(path));
  ASSERT_TRUE(document.OpenFile(path));
  EXPECT_EQ(document.First()->Int("x"), 1);
  EXPECT_FALSE(document.OpenFile(folder.path()));
}

}  // namespace
}  // namespace lantern::QZT
