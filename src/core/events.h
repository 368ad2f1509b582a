// The hub through which the parts of a scene announce things without knowing who listens.
//
//   WVKEvents::Instance()->onTileCleared.Add(this, &Battle::onTileCleared);
//   WVKEvents::OnTileCleared(kind);
//
// Raising calls every handler at once, and does nothing in a scene without a hub. The hub dies with
// its scene, so each level starts with no listeners.
#pragma once

#include <cstdint>
#include <string>

#include "data/achievements.h"
#include "data/powerups.h"
#include "engine/component.h"
#include "level/level_names.h"

namespace lantern {

// Events carry this and WVKTile by pointer, so a declaration is enough here. A handler that looks
// inside needs the full definition.
class WVKCharacterEnemy;
class WVKTile;
// The fixed underlying type makes the enum usable by value without its enumerators, as
// onRevertFromOverride needs. The full definition must name the same type, or the two do not
// compile together.
enum class eTileActiveState : std::uint8_t;

namespace DBTypes {
struct TILES;
struct WEAPONS;
}  // namespace DBTypes

// A screen that adds its handler twice is still called once.
class BackHandlers {
 public:
  // Looks for the same owner and method before adding, so one Remove undoes any number of Adds.
  // Two screens that add the same method are different owners, and both stay.
  template <typename Owner, typename Method>
  void Add(Owner* owner, Method method) {
    if (!_BackActionEventHandler.Contains(owner, method))
      _BackActionEventHandler.Add(owner, method);
  }

  // Takes the owner as a plain Living, so the caller need not have the type it was added under.
  template <typename Method>
  void Remove(const Living* owner, Method method) {
    _BackActionEventHandler.Remove(owner, method);
  }

  // Having a call operator without arguments lets Raiser treat this class like an Event<>.
  void operator()() const { _BackActionEventHandler(); }

 private:
  // Private, because adding straight to the event would skip the check for duplicates.
  Event<> _BackActionEventHandler;
};

// Each event has two halves: a member in small "on", to which listeners add themselves on the live
// hub, and a static in capital "On", which raises it without an object at hand. OnGoldUpdated(250)
// finds the hub, then calls onGoldUpdated(250), which calls the handlers. A new event needs both
// halves, and its arguments are fixed by the member alone.
class WVKEvents final : public Component {
  // Makes one event member callable without a hub object. It holds no data: the event is a pointer
  // to member inside the type, so a single constant per event serves every caller.
  template <auto kEvent>
  struct Raiser {
    template <typename... Args>
    void operator()(Args&&... args) const {
      // The hub is looked up on each raise and not kept, so a raise after a change of scene cannot
      // reach the old one. The brackets around hub->*kEvent are needed, since a call binds tighter
      // than ->*. Forwarding hands references through, so a TILES or WEAPONS row is not copied
      // here.
      if (WVKEvents* hub = Instance().get()) (hub->*kEvent)(std::forward<Args>(args)...);
    }
  };

 public:
  // Empty when the scene has none.
  static Handle<WVKEvents> Instance();

  // Not an Event like the rest, so that repeated adding is caught; OnBackEvent raises it in the
  // same way.
  BackHandlers onBackEvent;

  // The board
  Event<bool> onEnableTiles;
  // Has the same argument as onEnableTiles but is separate: a handler added to one does not hear
  // the other.
  Event<bool> onForceEnableTiles;
  // The string may be a temporary made for the raise, for instance from a literal, so a handler
  // that needs it later must keep a copy and not the reference.
  Event<const std::string&> onOverrideTileFades;
  Event<const std::string&> onClearOverrideTiles;
  Event<eTileActiveState> onRevertFromOverride;
  Event<> onTileSelectionVerify;
  Event<const std::string& /*name*/, int /*level*/> onSetEffect;
  Event<int> onSetDamageToEnemyText;
  Event<> onChainReactionStart;
  Event<const DBTypes::TILES&> onTileCleared;
  Event<> onTileDestructionStarts;
  Event<> onUpdateTileTimer;
  Event<> onTilesHaveSettled;
  Event<> onReshuffleBoard;
  Event<> onNewInfection;
  Event<WVKTile*> onSpawnCollectable;
  Event<DBTypes::POWERUPS::eElement> onMultiplyPowerupEnabled;
  // Passes the element too, so that a handler can match it to the onMultiplyPowerupEnabled that
  // came before.
  Event<DBTypes::POWERUPS::eElement> onMultiplyPowerupDisabled;

  // Blows
  Event<> onHeroMeleeAttackStarts;
  Event<> onHeroReachesDestination;
  Event<> onHeroMeleeAttack;
  // The hit value comes first here, while onEnemyTakeDamage and onHeroTakeDamage start with the
  // damage.
  Event<int /*hitValue*/, bool /*byUtil*/> onDealDamageToEnemy;
  // The two ints and the two bools can be swapped without an error from the compiler, so check the
  // order at every raise: damage, enemy, hit value, final hit, by util.
  Event<int /*damage*/, WVKCharacterEnemy*, int /*hitValue*/, bool /*finalHit*/, bool /*byUtil*/>
      onEnemyTakeDamage;
  // A raw pointer does not keep the enemy alive. Use it during the call, and do not store it bare.
  Event<WVKCharacterEnemy*> onEnemyKilled;
  Event<> onHeroReachesHome;
  Event<> onHeroAttackCompleted;
  Event<int> onHeroDefend;
  Event<int /*damage*/, int /*hitValue*/> onHeroTakeDamage;
  // Both are plain ints, so the compiler does not notice type and count in the wrong order.
  Event<int /*type*/, int /*count*/> onHeroSetWeaponEffect;
  Event<> onDealTurnBasedDamage;
  Event<> onNukeExploded;

  // Walking
  Event<> onHeroRunOn;
  Event<> onHeroRunOnComplete;
  Event<> onRunToWaveCommense;
  Event<int> onRunToWaveTarget;
  Event<> onStopMoving;
  Event<> onRunToWaveComplete;
  Event<> onFlee;
  Event<> onFleeComplete;

  // The course of a level
  Event<> onGameStart;
  Event<> onGameMainMenu;
  Event<> onRemainingMovesChange;
  Event<> onCheckTriggers;
  Event<> onDialogueEnded;
  Event<> onVictory;
  Event<> onHeroDied;
  Event<> onGameOver;
  Event<float> onRevive;
  Event<> onReturnToGame;
  Event<> onShowResults;
  Event<> onShowLevelUp;

  // Menus and music
  Event<eWVKLevelNames> onSelectScene;
  Event<eWVKLevelNames> onCheckMysteryBoxOnReturnFromGame;
  Event<> onMysteryGiftClosed;
  Event<> onStoreClosed;
  Event<> onModalEnable;
  Event<> onModalDisable;
  Event<int> onLanguageChanged;
  Event<int> onScreenshotTaken;
  Event<> onAudioFadedIn;
  Event<> onAudioFadedOut;

  // Money and outside services
  Event<int> onGoldUpdated;
  // Listeners to onGoldUpdated do not hear this one; a display that should follow both must add
  // itself to both.
  Event<int> onFakeGoldUpdate;
  Event<int> onGemsUpdated;
  Event<const DBTypes::WEAPONS&> onWeaponSold;
  Event<const std::string&> onItemPurchaseSuccess;
  Event<const std::string& /*item*/, int /*err*/> onItemPurchaseFailed;
  Event<> onAdAvailabilityChanged;
  Event<> onAdDisplayed;
  Event<> onAdClosed;
  Event<> onAdDidntPlay;
  Event<bool> onGooglePlayReady;
  // Raise it through OnAchievementUnlocked below, since calling the member directly leaves out the
  // log line.
  Event<DBTypes::ACHIEVEMENTS::eID> onAchievementUnlocked;
  Event<DBTypes::ACHIEVEMENTS::eID> onAchievementDisplayed;

  // These constants must stay below the events, because each names its member as a template
  // argument and the compiler has to have seen it by then.
  static constexpr Raiser<&WVKEvents::onBackEvent> OnBackEvent{};
  static constexpr Raiser<&WVKEvents::onEnableTiles> OnEnableTiles{};
  static constexpr Raiser<&WVKEvents::onForceEnableTiles> OnForceEnableTiles{};
  static constexpr Raiser<&WVKEvents::onOverrideTileFades> OnOverrideTileFades{};
  static constexpr Raiser<&WVKEvents::onClearOverrideTiles> OnClearOverrideTiles{};
  static constexpr Raiser<&WVKEvents::onRevertFromOverride> OnRevertFromOverride{};
  static constexpr Raiser<&WVKEvents::onTileSelectionVerify> OnTileSelectionVerify{};
  static constexpr Raiser<&WVKEvents::onSetEffect> OnSetEffect{};
  static constexpr Raiser<&WVKEvents::onSetDamageToEnemyText> OnSetDamageToEnemyText{};
  static constexpr Raiser<&WVKEvents::onChainReactionStart> OnChainReactionStart{};
  static constexpr Raiser<&WVKEvents::onTileCleared> OnTileCleared{};
  static constexpr Raiser<&WVKEvents::onTileDestructionStarts> OnTileDestructionStarts{};
  static constexpr Raiser<&WVKEvents::onUpdateTileTimer> OnUpdateTileTimer{};
  static constexpr Raiser<&WVKEvents::onTilesHaveSettled> OnTilesHaveSettled{};
  static constexpr Raiser<&WVKEvents::onReshuffleBoard> OnReshuffleBoard{};
  static constexpr Raiser<&WVKEvents::onNewInfection> OnNewInfection{};
  static constexpr Raiser<&WVKEvents::onSpawnCollectable> OnSpawnCollectable{};
  static constexpr Raiser<&WVKEvents::onMultiplyPowerupEnabled> OnMultiplyPowerupEnabled{};
  static constexpr Raiser<&WVKEvents::onMultiplyPowerupDisabled> OnMultiplyPowerupDisabled{};
  static constexpr Raiser<&WVKEvents::onHeroMeleeAttackStarts> OnHeroMeleeAttackStarts{};
  static constexpr Raiser<&WVKEvents::onHeroReachesDestination> OnHeroReachesDestination{};
  static constexpr Raiser<&WVKEvents::onHeroMeleeAttack> OnHeroMeleeAttack{};
  static constexpr Raiser<&WVKEvents::onDealDamageToEnemy> OnDealDamageToEnemy{};
  static constexpr Raiser<&WVKEvents::onEnemyTakeDamage> OnEnemyTakeDamage{};
  static constexpr Raiser<&WVKEvents::onEnemyKilled> OnEnemyKilled{};
  static constexpr Raiser<&WVKEvents::onHeroReachesHome> OnHeroReachesHome{};
  static constexpr Raiser<&WVKEvents::onHeroAttackCompleted> OnHeroAttackCompleted{};
  static constexpr Raiser<&WVKEvents::onHeroDefend> OnHeroDefend{};
  static constexpr Raiser<&WVKEvents::onHeroTakeDamage> OnHeroTakeDamage{};
  static constexpr Raiser<&WVKEvents::onHeroSetWeaponEffect> OnHeroSetWeaponEffect{};
  static constexpr Raiser<&WVKEvents::onDealTurnBasedDamage> OnDealTurnBasedDamage{};
  static constexpr Raiser<&WVKEvents::onNukeExploded> OnNukeExploded{};
  static constexpr Raiser<&WVKEvents::onHeroRunOn> OnHeroRunOn{};
  static constexpr Raiser<&WVKEvents::onHeroRunOnComplete> OnHeroRunOnComplete{};
  static constexpr Raiser<&WVKEvents::onRunToWaveCommense> OnRunToWaveCommense{};
  static constexpr Raiser<&WVKEvents::onRunToWaveTarget> OnRunToWaveTarget{};
  static constexpr Raiser<&WVKEvents::onStopMoving> OnStopMoving{};
  static constexpr Raiser<&WVKEvents::onRunToWaveComplete> OnRunToWaveComplete{};
  static constexpr Raiser<&WVKEvents::onFlee> OnFlee{};
  static constexpr Raiser<&WVKEvents::onFleeComplete> OnFleeComplete{};
  static constexpr Raiser<&WVKEvents::onGameStart> OnGameStart{};
  static constexpr Raiser<&WVKEvents::onGameMainMenu> OnGameMainMenu{};
  static constexpr Raiser<&WVKEvents::onRemainingMovesChange> OnRemainingMovesChange{};
  static constexpr Raiser<&WVKEvents::onCheckTriggers> OnCheckTriggers{};
  static constexpr Raiser<&WVKEvents::onDialogueEnded> OnDialogueEnded{};
  static constexpr Raiser<&WVKEvents::onVictory> OnVictory{};
  static constexpr Raiser<&WVKEvents::onHeroDied> OnHeroDied{};
  static constexpr Raiser<&WVKEvents::onGameOver> OnGameOver{};
  static constexpr Raiser<&WVKEvents::onRevive> OnRevive{};
  static constexpr Raiser<&WVKEvents::onReturnToGame> OnReturnToGame{};
  static constexpr Raiser<&WVKEvents::onShowResults> OnShowResults{};
  static constexpr Raiser<&WVKEvents::onShowLevelUp> OnShowLevelUp{};
  static constexpr Raiser<&WVKEvents::onSelectScene> OnSelectScene{};
  // The name is shorter than that of its event, so a search for one does not find the other.
  static constexpr Raiser<&WVKEvents::onCheckMysteryBoxOnReturnFromGame> OnCheckMysteryBox{};
  static constexpr Raiser<&WVKEvents::onMysteryGiftClosed> OnMysteryGiftClosed{};
  static constexpr Raiser<&WVKEvents::onStoreClosed> OnStoreClosed{};
  static constexpr Raiser<&WVKEvents::onModalEnable> OnModalEnable{};
  static constexpr Raiser<&WVKEvents::onModalDisable> OnModalDisable{};
  static constexpr Raiser<&WVKEvents::onLanguageChanged> OnLanguageChanged{};
  static constexpr Raiser<&WVKEvents::onScreenshotTaken> OnScreenshotTaken{};
  static constexpr Raiser<&WVKEvents::onAudioFadedIn> OnAudioFadedIn{};
  static constexpr Raiser<&WVKEvents::onAudioFadedOut> OnAudioFadedOut{};
  static constexpr Raiser<&WVKEvents::onGoldUpdated> OnGoldUpdated{};
  static constexpr Raiser<&WVKEvents::onFakeGoldUpdate> OnFakeGoldUpdate{};
  static constexpr Raiser<&WVKEvents::onGemsUpdated> OnGemsUpdated{};
  static constexpr Raiser<&WVKEvents::onWeaponSold> OnWeaponSold{};
  static constexpr Raiser<&WVKEvents::onItemPurchaseSuccess> OnItemPurchaseSuccess{};
  static constexpr Raiser<&WVKEvents::onItemPurchaseFailed> OnItemPurchaseFailed{};
  static constexpr Raiser<&WVKEvents::onAdAvailabilityChanged> OnAdAvailabilityChanged{};
  static constexpr Raiser<&WVKEvents::onAdDisplayed> OnAdDisplayed{};
  static constexpr Raiser<&WVKEvents::onAdClosed> OnAdClosed{};
  static constexpr Raiser<&WVKEvents::onAdDidntPlay> OnAdDidntPlay{};
  static constexpr Raiser<&WVKEvents::onGooglePlayReady> OnGooglePlayReady{};
  static constexpr Raiser<&WVKEvents::onAchievementDisplayed> OnAchievementDisplayed{};
  // A function and not a Raiser, because it also logs. The log line uses the name of the hub's
  // object, so without a hub nothing is logged either.
  static void OnAchievementUnlocked(DBTypes::ACHIEVEMENTS::eID kind);
};

}  // namespace lantern
