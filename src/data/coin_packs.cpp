/*
 * Supplies the four coin packs of the store, each with its names, product id, coins and price.
 * KeyedSheet keys them by ID, and the header's accessors use their positions.
 */
#include "data/coin_packs.h"

namespace lantern::DBTypes {
namespace {

// The translation comes first in a row because IAP inherits it, and a base is initialised before
// the struct's own fields. Simplified Chinese stands third and traditional fourth.
std::vector<IAP> Rows() {
  // clang-format off
  return {
      // The name in each language,
      // ID, googleid, reward, price
      {DTranslation({"Spare Change", "Calderilla", "一把零钱", "一把零錢",
                     "おこづかい", "잔돈", "Petite monnaie", "Kleingeld",
                     "Spiccioli", "Uns trocos", "Мелочь"}),
       "WVKIAP_COIN_PACK_1", "wvkiap_coin_pack_1", 10000, 0.99f},
      {DTranslation({"Money Bag", "Bolsa llena", "钱袋", "錢袋",
                     "コイン袋", "돈주머니", "Sac d’écus", "Geldsack",
                     "Borsa piena", "Saco cheio", "Мешок монет"}),
       "WVKIAP_COIN_PACK_2", "wvkiap_coin_pack_2", 50000, 1.99f},
      {DTranslation({"Looter's Chest", "Cofre del botín", "战利品宝箱", "戰利品寶箱",
                     "盗賊の宝箱", "도적의 궤짝", "Coffre de pillard", "Räubertruhe",
                     "Forziere", "Baú do saque", "Сундук добычи"}),
       "WVKIAP_COIN_PACK_3", "wvkiap_coin_pack_3", 100000, 6.99f},
      {DTranslation({"The Vault", "Caja fuerte", "大金库", "大金庫",
                     "大金庫", "대형 금고", "Chambre forte", "Schatzkammer",
                     "Il caveau", "Caixa-forte", "Казна"}),
       "WVKIAP_COIN_PACK_4", "wvkiap_coin_pack_4", 500000, 19.99f},
  };
  // clang-format on
}

}  // namespace

// These labels keep another order than the rows above: the ids lead, and zh_TW comes last.
SheetIAP::SheetIAP()
    : KeyedSheet(kSecondExport,
                 {"string ID", "string googleid", "int reward", "float price", "string en",
                  "string es", "string zh_CN", "string ja", "string ko", "string fr", "string de",
                  "string it", "string pt_PT", "string ru", "string zh_TW"},
                 Rows()) {}

}  // namespace lantern::DBTypes
