// The deal in progress on disk: save/deal-in-progress.dat in the data folder,
// beside the settings. It is written after every step of a deal (atomically,
// owner-only) and removed once the deal is scored or given up, so that a
// program stopped in the middle of a deal takes it back at its next start.
//
// Format, little-endian: the 8 bytes "QuilDeal", a uint32 version, a uint32
// payload length, a uint32 CRC-32 of the payload, then the payload (the kept
// deal with its status, then the deal's record so far). Anything else is
// damage. Version 1 kept the status as its Chinese text; it is still read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "flow/kept_table_deal.h"
#include "history/deal_recorder.h"
#include "players/kept_copy.h"
#include "rules/kept_deal.h"

inline constexpr std::uint32_t KEPT_DEAL_VERSION = 2;
inline constexpr std::size_t KEPT_DEAL_HEADER_BYTES = 20;

struct KeptDealContents {
  KeptTableDeal deal;
  std::optional<DealProgress> progress;  // none while the cards are being dealt
  bool operator==(const KeptDealContents&) const = default;
};

// Unreadable: there, but reading it failed (permissions, a folder in its place).
enum class KeptDealStatus { Ok, Missing, Damaged, OtherVersion, Unreadable };

struct KeptDealRead {
  KeptDealStatus status = KeptDealStatus::Missing;
  std::string reason;  // what was wrong with a file that could not be used
  int readError = 0;   // errno of an unreadable file
  KeptDealContents contents;
};

std::string KeptDealFilePath(const std::string& dataDir);

std::vector<std::uint8_t> EncodeKeptDeal(const KeptDealContents& contents);
// A payload behind the header of this version, its length and its checksum.
std::vector<std::uint8_t> SealKeptDeal(const std::vector<std::uint8_t>& payload);
// Never trusts the bytes: Ok only for a whole file of this version (or
// version 1) whose checksum holds and whose every value is in range
// (CheckKeptDeal and CheckKeptStatus included).
KeptDealRead DecodeKeptDeal(const std::vector<std::uint8_t>& bytes);

// The file in dataDir, as DecodeKeptDeal judges it; Missing when there is none.
KeptDealRead ReadKeptDealFile(const std::string& dataDir);
// Replaces the file (temporary file, fsync, rename); 0 or an errno value.
int WriteKeptDealFile(const std::string& dataDir, const std::vector<std::uint8_t>& bytes);
// 0 also when there was no file; otherwise the errno of the failed removal.
int RemoveKeptDealFile(const std::string& dataDir);
// Moves a file that could not be used aside as <file>.damaged-<UTC time>.
KeptCopy KeepKeptDealAside(const std::string& dataDir);
// Temporary files a write killed midway left behind.
void RemoveStaleKeptDealTemporaries(const std::string& dataDir);
