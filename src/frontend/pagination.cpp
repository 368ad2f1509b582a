/*
 * Keeps a row of page tabs in step with a page count and one selected page. A tapped tab sends its
 * number up the object tree as a message that ends in OnPageSelected, and the previous and next
 * buttons move the page and then go through the same method. It sets the buttons, lights the tab
 * and raises onClickedPage. createTabs selects nothing, so a selection has to follow it.
 */
#include "frontend/pagination.h"

namespace lantern {
namespace QZT {
namespace {

// Hides a button as well as disabling it: on page 0 of 3 the previous button goes and the next one
// stays.
void Offer(const Handle<Button>& button, bool possible, int page_count) {
  if (!button) return;
  button->interactable = possible;
  button->object().SetActive(possible && page_count > 1);
}

}  // namespace

void qztPaginationTab::SetAsActive() {
  object().SendMessageUpwards({"OnPageSelected", PageNumber});
}

void qztPaginationTab::SetActive(bool active) {
  active_button->SetActive(active);
  inactive_button->SetActive(!active);
}

void qztPagination::Start() {
  if (!show_back_button && back_button_object) back_button_object->SetActive(false);
  if (!show_continue_button && continue_button_object) continue_button_object->SetActive(false);
}

void qztPagination::OnMessage(const Message& message) {
  if (message.name == "OnPageSelected") OnPageSelected(message.As<int>());
}

void qztPagination::createTabs(int count) {
  // A count of 1 gives 0 tabs and a count of 2 gives 2, so page_count() is never 1 after this.
  const int target = count < 2 ? 0 : count;
  if (page_count() == target) return;
  while (page_count() > target) RemoveLastTab();
  while (page_count() < target) AddExtraTab();
  // A tab sends its PageNumber as the index to select, so the number must match its place in
  // page_tabs.
  setPageNumbers();
}

void qztPagination::RemoveLastTab() {
  page_tabs.back()->object().Destroy();
  page_tabs.pop_back();
}

void qztPagination::AddExtraTab() {
  Object& tab = pagination_prefab.Instantiate(pagination_tab_parent.get());
  page_tabs.emplace_back(tab.Get<qztPaginationTab>());
}

void qztPagination::setPageNumbers() {
  for (int i = 0; i < page_count(); ++i) page_tabs[i]->PageNumber = i;
}

void qztPagination::OnPageSelected(int index) {
  page = index;
  Offer(next_page_button, page < page_count() - 1, page_count());
  Offer(previous_page_button, page > 0, page_count());
  HighlightTab();
  onClickedPage(page);
}

void qztPagination::HighlightTab() {
  // With tabs present a negative page turns into 0, and onClickedPage then reports 0. An index
  // past the end stays as it is and matches no tab.
  if (page_count() > 0 && page < 0) page = 0;
  for (int i = 0; i < page_count(); ++i) page_tabs[i]->SetActive(i == page);
}

void qztPagination::OnNextPageClicked() {
  if (page == page_count() - 1) return;
  ++page;
  // Listeners already read the new page from CurrentPage() here, but the tabs and buttons follow
  // only in the next call.
  onClickedNextPage();
  OnPageSelected(page);
}

void qztPagination::OnPreviousPageClicked() {
  if (page <= 0) return;
  --page;
  onClickedPreviousPage();
  OnPageSelected(page);
}

}  // namespace QZT

void PaginationPage::SetThisAsActive() { object().SendMessageUpwards({"SelectPage", page_number}); }

void PaginationPage::SetActive(bool active) {
  active_button->SetActive(active);
  inactive_button->SetActive(!active);
}

}  // namespace lantern
