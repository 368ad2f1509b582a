/*
 * Lists the gift odds by ascending GiftCount: after 12 opened gifts, the first row that still
 * covers them is the one for 15.
 */
#include "data/gift_awards.h"

namespace lantern::DBTypes {
namespace {

std::vector<GIFTAWARDS> Rows() {
  // clang-format off
  return {
      {0, {100, 0, 0}},
      {10, {90, 10}},
      {15, {85, 15}},
      {25, {60, 40}},
      {10000, {50, 50}},
  };
  // clang-format on
}

}  // namespace

SheetGIFTAWARDS::SheetGIFTAWARDS()
    : Sheet(kFirstExport, {"int GiftCount", "int[] Probabilities"}, Rows()) {}

}  // namespace lantern::DBTypes
