/*
 * Fetches a table's rows from a web feed while the game runs and swaps them in if they read well.
 * Reload creates an object that shows the loading label and runs the coroutine; this waits for the
 * reply frame by frame, removes the object and passes the body to Accept. Accept parses the feed
 * and lets the concrete table take the rows. Failures end in ReportFailure, and the callback runs
 * after a successful swap alone.
 */
#include "data/sheet_reload.h"

#include <fmt/format.h>

#include "core/utils.h"
#include "engine/canvas.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "engine/text.h"
#include "engine/web.h"

namespace lantern::DataTypes {
namespace {

constexpr float kLinePixels = 42;
constexpr int kOverTheGame = 480;
constexpr std::size_t kMostReplyBytes = std::size_t{1} << 20;

void ShowLine(Object& go, int line, std::string words) {
  go.Add<Canvas>(kOverTheGame, Screen::Size());
  Object& area = go.AddChild("Label");
  area.Stretch();
  area.anchored_position.y = -kLinePixels * static_cast<float>(line);
  const TextLook look{.size = kLinePixels, .horizontal = Align::kStart, .vertical = Align::kStart};
  area.Add<Text>(std::move(words), look).color = Color::Hex(0xffeb04);
}

void LogRows(const CellsFeed& feed) {
  Utils::Log(fmt::format("Rows: {} = {}", feed.rows.size(), feed.rows[0][0]));
  for (std::size_t row = 0; row < feed.rows.size(); ++row)
    Utils::Log(fmt::format("cell[{}] = {}", row, fmt::join(feed.rows[row], ", ")));
}

}  // namespace

void Data_load::Load(Object& go, int idx, std::string label, Routine routine) {
  ShowLine(go, idx, "Loading " + label);
  auto& load = go.Add<Data_load>();
  load.idx = idx;
  load.label = std::move(label);
  // The routine belongs to the component on the label's object, which ties the download to that
  // object.
  load.StartRoutine(std::move(routine));
}

std::string LiveSheet::FeedAddress() const {
  return Settings::Address("sheets.host",
                           fmt::format("/feeds/cells/{}/{}/public/basic?alt=json-in-script",
                                       Settings::Get("sheets.document_id"),
                                       Settings::Get("sheets." + label_ + "_worksheet_id")));
}

void LiveSheet::Reload(Callback onCallLoaded) {
  Utils::Log(fmt::format("Load Sheet \"{}\"", label_));
  std::string url = FeedAddress();
  // Checked before the object is created, so no label is left on screen when there is nothing to
  // fetch.
  if (url.empty()) return ReportFailure("settings.json has no sheets.host");
  Object& go = Object::Create("Data_load");
  Data_load::Load(go, idx_, label_, iCaroutineLoad(go, std::move(url), std::move(onCallLoaded)));
}

// The parameters are taken by value because Reload returns while the coroutine is still waiting;
// references to its locals would dangle by the next frame.
Routine LiveSheet::iCaroutineLoad(Handle<Object> go, std::string url, Callback onCallLoaded) {
  const WebRequest request{
      .url = url, .timeout_seconds = timeout_seconds, .max_bytes = kMostReplyBytes};
  const auto reply = SendWebRequest(request);
  while (!reply->done) co_await NextFrame();

  // Done before the reply is judged, so the label goes away on success and on failure alike.
  go->Destroy();
  if (!reply->ok()) {
    ReportFailure(reply->error);
  } else if (Accept(reply->body) && onCallLoaded) {
    onCallLoaded();
  }
}

bool LiveSheet::Accept(std::string_view reply) {
  try {
    const CellsFeed feed = CellsFeed::Parse(reply);
    LogRows(feed);
    // Comes after a complete parse, and TakeRows must throw before it changes anything; the old
    // rows survive a bad cell because of both.
    TakeRows(feed);
    return true;
  } catch (const std::invalid_argument& fault) {
    ReportFailure(fault.what());
    return false;
  }
}

void LiveSheet::ReportFailure(std::string_view reason) const {
  Log::Warning(fmt::format("the sheet \"{}\" was not reloaded: {}", label_, reason));
}

}  // namespace lantern::DataTypes
