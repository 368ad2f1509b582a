// The coin packs sold in the store. A row's translated text is its display name.
#pragma once

#include <string>

#include "data/sheet.h"
#include "data/translation.h"

namespace lantern::DBTypes {

struct IAP : DTranslation {
  std::string ID;
  std::string googleid;  // The store's product id.
  int reward = 0;        // Coins granted.
  float price = 0;
};

class SheetIAP : public KeyedSheet<IAP, &IAP::ID> {
 public:
  SheetIAP();

  IAP& WVKIAP_COIN_PACK_1() { return _rows[0]; }
  IAP& WVKIAP_COIN_PACK_2() { return _rows[1]; }
  IAP& WVKIAP_COIN_PACK_3() { return _rows[2]; }
  IAP& WVKIAP_COIN_PACK_4() { return _rows[3]; }
};

}  // namespace lantern::DBTypes
