// Switches between the full-screen panels of the game scene, and owns what they share: the corner
// buttons, the coin display and the overlay that points a new player at one control.
#pragma once

#include <cstdint>
#include <map>

#include "core/singleton.h"
#include "engine/math.h"

namespace lantern {

class Animator;
class Button;
class Text;

enum class GameScreen : std::int32_t {
  None,
  MainMenu,
  Game,
  LevelWin,
  LevelLose,
  ChangeCharacter,
  Setting,
  OfflineEarning,
  RemoveAds,
};

const char* NameOf(GameScreen screen);

namespace ScreenIds {
inline constexpr char GameOverWindow[] = "Prefabs/Screens/GameOverWindow";
inline constexpr char CompleteLevelWindow[] = "Prefabs/Screens/CompleteLevelWindow";
inline constexpr char UIPlay[] = "Prefabs/Screens/PanelUIPlay";
}  // namespace ScreenIds

class UIManager final : public SingletonMono<UIManager> {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  // Does nothing when that screen is already showing.
  void ChangScreen(GameScreen type);
  void BackToLastScreen();
  // Over the fight this also stops time.
  void OpenSetting();
  void ForceRefreshMainMenu();

  void UpdateCoin(int value);
  // Counts the coins into the stored gold one by one.
  void AddCoinAnim(int value);

  // Covers the board, or else everything but `pointer` and a margin of `offset` around it. The
  // pointer and its ancestors must be anchored at their parents' centres, or it at the right edge.
  void ShowBlockUI(bool show, bool boardBlock, Object* pointer = nullptr, float offset = 5);

  // Points at the main menu's way to the skins.
  void PointAtSkins();

  Handle<Object> mainMenuUI;
  Handle<Object> gameUI;
  Handle<Object> levelWinUI;
  Handle<Object> levelLoseUI;
  Handle<Object> changeCharacterUI;
  Handle<Object> settingUI;
  Handle<Object> offlineEarningUI;
  Handle<Object> removeAdsUI;
  Handle<Object> fatalityUI;
  Handle<Object> blockUI;

  Handle<Object> topBoardBlock;
  Handle<Object> topBlock;
  Handle<Object> bottomBlock;
  Handle<Object> leftBlock;
  Handle<Object> rightBlock;
  Handle<Object> hand;
  bool showingBlock = false;
  // Holds touches off during the wait before a pointer.
  Handle<Object> blockNoMask;

  Handle<Button> backBtn;
  Handle<Button> settingBtn;
  Handle<Object> coinObj;
  Handle<Text> coinText;
  Handle<Animator> coinAnim;
  Handle<Object> soundObj;

  std::map<GameScreen, Handle<Object>> uis;
  GameScreen currentScreen = GameScreen::None;
  GameScreen lastScreen = GameScreen::None;
  // False where another front end brings its own music.
  bool plays_music = true;

 private:
  void ShowCorners(GameScreen type);
  void PointAtNextPurchase();
  void ResumeFight();
  void PayOneCoin();
  void EndCountUp();

  // Overlapping count-ups share one timer and one debt, so that each is paid exactly once.
  int timerID = -1;
  int unpaid_coins_ = 0;
};

}  // namespace lantern
