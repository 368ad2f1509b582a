"""What a save says that the player has, as whole numbers which can be compared."""

import json
import re
from pathlib import Path

from .drive import Fault, read_prefs


def parse_document(text):
    """The save document, as the fields of each node."""
    nodes = re.findall(r"^<(.*)>\n((?:\t.*\n)*)", text, re.MULTILINE)
    return {name: dict(re.findall(r"\t\[(.*?)\](.*)", body)) for name, body in nodes}


def format_document(nodes):
    text = ""
    for name, fields in nodes.items():
        text += f"<{name}>\n" + "".join(f"\t[{field}]{value}\n" for field, value in fields.items())
    return text


def _single_scene(prefs):
    record = json.loads(prefs["dataCreatePlayerObscured"])
    return {"gold": prefs["CURRENT_GOLD"],
            "level": prefs["CURRENT_LEVEL"],
            "HP": prefs["CURRENT_LEVEL_HP"],
            "ATK": prefs["CURRENT_LEVEL_ATK"],
            "OfflineEarn": prefs["CURRENT_LEVEL_OFFLINE_EARN"],
            "skins": sum(prefs.get(f"HERO_{skin}_UNLOCK", 0) for skin in range(1, 11)),
            "earnings_wait": int(prefs.get("OFFLINE_TIME_MINUTES", 0) >= 60),
            "no_ads_paid": sum(key.startswith("store_owns_") for key in prefs),
            "no_ads": int(record.get("isRemoveAds", False))}


def _world_map(prefs):
    nodes = parse_document(prefs["inventory_db"])

    def number(node, field):
        return int(nodes[node].get(field, 0))

    return {"coins": number("Coins", "value"),
            "stages": number("Stats", "Stages"),
            "stats": sum(number("Stats", stat) for stat in ("LvAtt", "LvDef", "LvHP")),
            "gifts": number("Stats", "Gifts"),
            "chest_time": number("Data", "MT"),
            "stock": sum(number("Stock", field) for field in nodes["Stock"] if field != "id")}


def expect_readable(data):
    """The game starts afresh on a save that it cannot read, and sets that one aside."""
    names = [file.name for file in Path(data).iterdir()] + list(read_prefs(data))
    if spoilt := [name for name in names if ".unreadable" in name]:
        raise Fault(f"the save was spoilt: {spoilt}")


def read_ledger(data, front_end):
    return {"game": _single_scene, "map": _world_map}[front_end](read_prefs(data))


def difference(before, after):
    return {name: after[name] - before[name] for name in before if after[name] != before[name]}


def exactly(**change):
    return lambda found: found == change


def gains_in(*names):
    return lambda found: all(name in names and amount > 0 for name, amount in found.items())
