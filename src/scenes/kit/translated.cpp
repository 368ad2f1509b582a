/*
 * Looks up interface text by row id and builds labels and buttons that show it from the start.
 * Each builder fills in the words with Copy and has Localised leave a Localise component with the
 * same id on the label's object.
 */
#include "scenes/kit/translated.h"

#include "data/db.h"
#include "engine/log.h"
#include "text/localise.h"

namespace lantern {

std::string Copy(std::string_view id, const std::vector<FormatArgument>& values) {
  // A scene is built before its first label wakes and loads the saved language.
  if (DTranslation::textMaterials().empty()) DTranslation::SetLanguage();
  const auto* row = DB::COPY()[id];
  if (!row) throw FatalError("the interface text table has no row " + std::string(id));
  return row->Vars(values);
}

Text& Localised(Text& label, std::string id) {
  label.object().Add<Localise>(std::move(id));
  return label;
}

Text& TranslatedLabel(Object& parent, std::string id, float size, const Place& place) {
  // The id is passed on, not moved, because Copy reads it in the same expression and the order of
  // the two arguments is not fixed.
  return Localised(Label(parent, Copy(id), size, place), id);
}

Text& TranslatedInk(Object& parent, std::string id, float size, const Place& place) {
  return Localised(Ink(parent, Copy(id), size, place), id);
}

Text& TranslatedHeading(Object& parent, std::string id, const Place& place) {
  return Localised(Heading(parent, Copy(id), place), id);
}

Button& TranslatedButton(ButtonBuilder build, Object& parent, std::string name, std::string id,
                         const Place& place) {
  // The id stands in as the label, since FaceButton makes no Text for an empty one and LabelOf
  // needs it. The row's text replaces it on the next line.
  Button& button = build(parent, std::move(name), id, place);
  Localised(LabelOf(button), id).text = Copy(id);
  return button;
}

Button& TranslatedIconButton(Object& parent, std::string name, std::string_view icon,
                             std::string id, const Place& place) {
  Button& button = FaceButton(parent, std::move(name), "ui/button_copper", icon, id, place);
  Localised(LabelOf(button), id).text = Copy(id);
  return button;
}

}  // namespace lantern
