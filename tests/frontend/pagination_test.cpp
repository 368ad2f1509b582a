/*
 * Drives a pager through its arrows and tabs and compares both what it shows and what it reports.
 * The fixture builds the pager with two arrows and a tab template, and collects the reported pages
 * in told. Row turns the visible state into a short string. Pages are counted from 0.
 */
#include "frontend/pagination.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace lantern::QZT {
namespace {

class Pagination : public testing::Test {
 protected:
  Pagination() {
    pager.pagination_tab_parent = root.AddChild("Tabs");
    pager.previous_page_button = root.AddChild("Previous").Add<Button>();
    pager.next_page_button = root.AddChild("Next").Add<Button>();
    pager.pagination_prefab = Template("Tab", [](Object& object) {
      auto& tab = object.Add<qztPaginationTab>();
      tab.active_button = object.AddChild("Lit");
      tab.inactive_button = object.AddChild("Dark");
    });
    pager.onClickedPage.Add(&root, [this](int page) { told.push_back(page); });
  }

  // "<.o.>" is the second of three pages, with both arrows.
  std::string Row() {
    // A frame must pass first, so that tabs removed at the end of a frame are no longer counted.
    game.Step();
    std::string row = pager.previous_page_button->object().active() ? "<" : "";
    for (const auto* tab : root.GetAllInChildren<qztPaginationTab>())
      row += tab->active_button->active() ? 'o' : '.';
    return row + (pager.next_page_button->object().active() ? ">" : "");
  }

  TestWorld game;
  Object& root = Object::Create("Pager");
  qztPagination& pager = root.Add<qztPagination>();
  std::vector<int> told;
};

TEST_F(Pagination, ArrowsStopAtBothEnds) {
  pager.createTabs(3);
  pager.OnPageSelected(0);
  pager.OnPreviousPageClicked();
  EXPECT_EQ(Row(), "o..>");
  pager.OnNextPageClicked();
  EXPECT_EQ(Row(), "<.o.>");
  pager.OnNextPageClicked();
  pager.OnNextPageClicked();
  EXPECT_EQ(Row(), "<..o");
  // The clicks beyond either end are not reported: five calls give three entries.
  EXPECT_EQ(told, (std::vector{0, 1, 2}));
}

TEST_F(Pagination, TabsFollowThePageCountAndSelectTheirOwnPage) {
  pager.createTabs(3);
  pager.createTabs(5);
  // No frame has passed since the tabs were made anew. The fourth tab found must already stand for
  // page 3, so leftovers of the first three may not get in the way.
  root.GetAllInChildren<qztPaginationTab>().at(3)->SetAsActive();
  EXPECT_EQ(Row(), "<...o.>");
  pager.createTabs(1);
  pager.OnPageSelected(0);
  // A single page shows neither arrows nor a tab, yet selecting it is still reported.
  EXPECT_EQ(Row(), "");
  EXPECT_EQ(told, (std::vector{3, 0}));
}

}  // namespace
}  // namespace lantern::QZT
