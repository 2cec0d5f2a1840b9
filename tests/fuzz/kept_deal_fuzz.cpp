// Any bytes as a kept deal in progress, as they are and sealed behind a
// header whose checksum holds (so that the reader behind the checksum is
// reached): no crash, leak or undefined behaviour; what is taken for a deal
// writes back to the same bytes (a version-1 file: to a file of this version
// that reads back the same) and is the same deal on a table.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "flow/kept_table_deal.h"
#include "history/kept_deal_file.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "kept_deal_fuzz: %s\n", what);
  std::abort();
}

void Judge(const std::vector<std::uint8_t>& bytes) {
  const KeptDealRead read = DecodeKeptDeal(bytes);
  if (read.status == KeptDealStatus::Missing || read.status == KeptDealStatus::Unreadable)
    Fail("bytes in hand cannot be a missing or unreadable file");
  if (read.status != KeptDealStatus::Ok) {
    if (read.reason.empty()) Fail("a file that was not taken gave no reason");
    return;
  }
  const std::vector<std::uint8_t> written = EncodeKeptDeal(read.contents);
  std::uint32_t version = 0;
  std::memcpy(&version, bytes.data() + 8, sizeof version);
  if (version == KEPT_DEAL_VERSION ? written != bytes : !(DecodeKeptDeal(written).contents == read.contents))
    Fail("a deal taken from a file does not write back to it");
  TableDeal table;
  RestoreTableDeal(read.contents.deal, table);
  const std::optional<KeptTableDeal> again = KeepTableDeal(table, read.contents.deal.humanIndex);
  if (!again || !(*again == read.contents.deal)) Fail("the deal on the table is not the deal in the file");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  Judge(bytes);
  if (size >= KEPT_DEAL_HEADER_BYTES)
    Judge(SealKeptDeal(std::vector<std::uint8_t>(bytes.begin() + KEPT_DEAL_HEADER_BYTES, bytes.end())));
  return 0;
}
