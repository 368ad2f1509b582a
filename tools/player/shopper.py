"""A player who spends and earns in every way there is, and knows at each moment what the save may
hold: the books as last settled, or those with the whole of the deal in hand. Once the player has
seen the deal through, only the second will do."""

import time
from contextlib import contextmanager

from .bot import Bot
from .drive import Fault
from .ledger import difference, exactly, gains_in, read_ledger

GOLD_PER_LEVEL = 45
VIDEO_FACTOR = 3
DAY = 86400
# How long after the tap the deal must be in the save.
VIDEO_FRAMES = 12
STORE_FRAMES = 1


class Shopper:
    front_end = None
    # A control of the screen from which every errand starts.
    home = None

    def __init__(self, game, dice, on_deal):
        self.game, self.dice, self._on_deal = game, dice, on_deal
        self.books = self._ledger()
        self.deal = None
        self._allowed = None
        self._seen_through = False

    def errands(self):
        """Each is given the view of the home screen. One that is listed twice is run more often."""
        raise NotImplementedError

    def run_an_errand(self):
        self.dice.choice(self.errands())(self.come_home())

    def come_home(self):
        return self.reach(self.home)

    def wake(self):
        """After each start of the game."""
        self.game.send("ads reward")
        self.game.step(2)
        self.game.state()

    def audit(self):
        """Settles the books, and tells whether the save holds a change."""
        ledger = self._ledger()
        change = difference(self.books, ledger)
        whole = self.deal and self._allowed(change)
        due = self.deal and self._seen_through
        if not whole and (change or due):
            raise Fault(f"{self.deal or 'idling'} changed the save by {change} from {self.books}")
        self.books, self.deal = ledger, None
        return bool(change)

    def reach(self, name):
        """Goes on until the control is within reach and has come to rest."""
        bot = Bot(self.game)
        bot.reach(name)
        self.game.step(45)
        return bot.reach(name)

    def control(self, name):
        return self.reach(name).reachable[name]

    def tap(self, name):
        self.game.tap(self.control(name))

    @contextmanager
    def dealing(self, deal, allowed):
        self.game.state()
        self.audit()
        self.deal, self._allowed, self._seen_through = deal, allowed, False
        with self._on_deal(deal):
            yield
            self.game.state()
            self._seen_through = True
        self.audit()

    def pay(self, deal, control, allowed, frames=0):
        with self.dealing(deal, allowed):
            self.game.tap(control)
            self.game.step(frames)

    def _ledger(self):
        return read_ledger(self.game.data, self.front_end)


class MenuShopper(Shopper):
    front_end, home = "game", "PlayButton"

    def errands(self):
        return [self._upgrade, self._upgrade, self._buy_a_skin, self._remove_ads, self._win,
                self._go_away]

    def come_home(self):
        while self.game.state()["screen"] is None:
            self.game.step(30)
        self.game.step(30)
        if self.game.state()["screen"] == "OfflineEarning":
            self._collect_earnings()
        return super().come_home()

    def _upgrade(self, view):
        stat = self.dice.choice(["HP", "ATK", "OfflineEarn"])
        if button := view.reachable.get(f"Upgrade{stat}Button"):
            self.pay("upgrade", button, exactly(gold=-view.number_on(button), **{stat: 1}))
        elif button := view.reachable.get(f"Upgrade{stat}AdsButton"):
            self.pay("upgrade by video", button, exactly(**{stat: 1}), VIDEO_FRAMES)

    def _buy_a_skin(self, _):
        self.tap("ChangeSkinButton")
        view = self.reach("BackButton")
        offers = [each for each in view.controls if each["name"] == "Unlock" and each["reachable"]
                  and view.number_on(each) <= self.books["gold"]]
        if offers:
            button = self.dice.choice(offers)
            self.pay("skin", button, exactly(gold=-view.number_on(button), skins=1))
        self.tap("BackButton")

    def _remove_ads(self, _):
        if self.books["no_ads"]:
            return
        self.tap("NoAdsButton")
        self.tap("BuyNoAdsButton")
        confirm = self.control("ConfirmButton")
        self.pay("remove advertisements", confirm, exactly(no_ads_paid=1, no_ads=1), STORE_FRAMES)

    def _win(self, _):
        with self.dealing("fight", gains_in("gold", "level")):
            Bot(self.game).finish_level()
            view = self.reach("BonusRewardButton")
        gold = GOLD_PER_LEVEL * self.books["level"]
        self._collect("level reward", view, "BonusRewardButton", gold)

    def _go_away(self, _):
        with self.dealing("absence", lambda change: set(change) <= {"earnings_wait"}):
            self.game.send(f"resume {self.dice.randint(4000, DAY)}")

    def _collect_earnings(self):
        view = self.reach("OfflineEarningBonusButton")
        gold = next(int(text["text"]) for text in view.texts if text["text"].startswith("+"))
        self._collect("offline earnings", view, "OfflineEarningBonusButton", gold, earnings_wait=-1)

    def _collect(self, deal, view, video_button, gold, **more):
        if self.dice.random() < 0.5:
            self.pay(deal, view.reachable["ContinueButton"], exactly(gold=gold, **more))
        else:
            self.pay(f"{deal} by video", view.reachable[video_button],
                     exactly(gold=VIDEO_FACTOR * gold, **more), VIDEO_FRAMES)


def _one_gift(change):
    prize = {name: amount for name, amount in change.items() if name not in ("gifts", "chest_time")}
    return (change.get("gifts") == 1 and change.get("chest_time", 0) > 0 and len(prize) == 1
            and gains_in("coins", "stats")(prize))


class MapShopper(Shopper):
    front_end, home = "map", "PowerupsButton"

    def errands(self):
        return [self._buy_coins, self._buy_coins, self._open_the_chest, self._trade_a_powerup,
                self._win]

    def wake(self):
        super().wake()
        # A driven game's clock starts at the real time.
        self._time_ahead = 0

    def _buy_coins(self, _):
        self.tap("BuyCoinsButton")
        self.tap(f"Pack{self.dice.randrange(4)}")
        # The bot would take the shop's own close button for the way on.
        self.game.step(180)
        view = self.reach("ConfirmButton")
        coins = next(int(text["text"].split()[0]) for text in view.texts
                     if text["text"].endswith("0 coins"))
        self.pay("coin pack", view.reachable["ConfirmButton"], exactly(coins=coins), STORE_FRAMES)

    def _open_the_chest(self, _):
        # A day more than enough, since the chest keeps local time.
        wait = max(self.books["chest_time"] - time.time() - self._time_ahead, 0) + DAY
        self._time_ahead += wait
        self.game.send(f"resume {wait:.0f}")
        self.pay("chest", self.control("ChestButton"), _one_gift)

    def _trade_a_powerup(self, _):
        self.tap("PowerupsButton")
        view = self.reach("EquipButton")
        price = view.number_on(view.reachable["EquipButton"])
        if (refund := view.reachable.get("RefundButton")) and self.dice.random() < 0.5:
            self.pay("powerup refund", refund, exactly(coins=price, stock=-1))
        elif price <= self.books["coins"]:
            self.pay("powerup", view.reachable["EquipButton"], exactly(coins=-price, stock=1))
        self.tap("BackButton")

    def _win(self, _):
        coins = self.books["coins"]
        with self.dealing("map fight", gains_in("coins", "stages", "stats")):
            Bot(self.game).finish_level()
            # Left to itself, the bot would not wait for the shower of coins to end.
            Bot(self.game).reach("BonusRewardButton", or_in_sight=True)
            self.game.step(900)
        reward = self.books["coins"] - coins
        self.pay("map reward by video", self.control("BonusRewardButton"), exactly(coins=reward),
                 VIDEO_FRAMES)
        with self.dealing("level up", gains_in("stats")):
            self.reach(self.home)
