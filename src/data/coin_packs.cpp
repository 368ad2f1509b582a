#include "data/coin_packs.h"

namespace lantern::DBTypes {
namespace {

std::vector<IAP> Rows() {
  // clang-format off
  return {
      // The name in each language,
      // ID, googleid, reward, price
      {DTranslation({"Spare Change", "Cambio suelto", "零钱", "零錢",
                     "小銭", "잔돈", "petite monnaie", "Wechselgeld",
                     "spiccioli", "Esmola", "Сэкономленная сдача"}),
       "WVKIAP_COIN_PACK_1", "wvkiap_coin_pack_1", 10000, 0.99f},
      {DTranslation({"Money Bag", "Bolsa de dinero", "钱袋子", "錢袋子",
                     "マネーバッグ", "돈주머니", "Sac d'argent", "Geldbeutel",
                     "borsa dei soldi", "Saco de Dinheiro", "Мешок с деньгами"}),
       "WVKIAP_COIN_PACK_2", "wvkiap_coin_pack_2", 50000, 1.99f},
      {DTranslation({"Looter's Chest", "Baúl del botín", "抢劫者胸部", "打劫者寶箱",
                     "略奪者のチェスト", "약탈자의상자", "Pilleurs de caisse", "Räuberstruhe",
                     "petto dei saccheggiatori", "Arca dos Saqueadores", "Сундук грабителя"}),
       "WVKIAP_COIN_PACK_3", "wvkiap_coin_pack_3", 100000, 6.99f},
      {DTranslation({"The Vault", "La bóveda", "该库", "保險櫃",
                     "ボールト", "금고", "coffre", "Die Gruft",
                     "cassaforte", "O Cofre", "Хранилище"}),
       "WVKIAP_COIN_PACK_4", "wvkiap_coin_pack_4", 500000, 19.99f},
  };
  // clang-format on
}

}  // namespace

SheetIAP::SheetIAP()
    : KeyedSheet(kSecondExport,
                 {"string ID", "string googleid", "int reward", "float price", "string en",
                  "string es", "string zh_CN", "string ja", "string ko", "string fr", "string de",
                  "string it", "string pt_PT", "string ru", "string zh_TW"},
                 Rows()) {}

}  // namespace lantern::DBTypes
