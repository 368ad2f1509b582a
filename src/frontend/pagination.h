// A pager: a row of page tabs, previous and next buttons, and optional back and continue buttons.
// Its owner calls createTabs and then OnPageSelected, and from there on only listens.
#pragma once

#include <vector>

#include "engine/controls.h"
#include "engine/scene.h"

namespace lantern {
namespace QZT {

class qztPaginationTab final : public Component {
 public:
  // Asks the pager above it for this tab's page.
  void SetAsActive();
  void SetActive(bool active);

  Handle<Object> active_button;
  Handle<Object> inactive_button;
  int PageNumber = 0;
};

class qztPagination final : public Component {
 public:
  // Fewer than two pages get no tabs.
  void createTabs(int count);
  // Takes any index; one out of range leaves no tab lit.
  void OnPageSelected(int index);
  void OnNextPageClicked();
  void OnPreviousPageClicked();
  void OnClosedClicked() { onClickedBack(); }
  void OnContinueClicked() { onClickedContinue(); }

  // -1 before the first selection.
  int CurrentPage() const { return page; }
  void SetCurrentPage(int index) { page = index; }
  int page_count() const { return static_cast<int>(page_tabs.size()); }

  void Start() override;
  void OnMessage(const Message& message) override;

  Event<> onClickedNextPage;
  Event<> onClickedPreviousPage;
  Event<> onClickedContinue;
  Event<> onClickedBack;
  Event<int> onClickedPage;

  // The four buttons are optional.
  Handle<Object> back_button_object;
  Handle<Object> continue_button_object;
  Handle<Button> previous_page_button;
  Handle<Button> next_page_button;
  Handle<Object> pagination_tab_parent;
  Template pagination_prefab;
  // Both take effect in the pager's first frame.
  bool show_back_button = true;
  bool show_continue_button = true;

 private:
  void HighlightTab();
  void RemoveLastTab();
  void AddExtraTab();
  void setPageNumbers();

  int page = -1;
  std::vector<Handle<qztPaginationTab>> page_tabs;
};

}  // namespace QZT

// A plainer tab, for an owner that answers the message "SelectPage" itself.
class PaginationPage final : public Component {
 public:
  void SetThisAsActive();
  void SetActive(bool active);

  Handle<Object> active_button;
  Handle<Object> inactive_button;
  int page_number = 0;
};

}  // namespace lantern
