// The two rosters of player records; an index is a player's identity.
#pragma once

#include <stdexcept>
#include <vector>

#include "players/card_player.h"

class Roster {
 public:
  Roster() = default;
  explicit Roster(std::vector<CARDPLAYER> records) : m_records(std::move(records)) {}

  int Size() const { return static_cast<int>(m_records.size()); }
  bool IsValidIndex(int index) const { return index >= 0 && index < Size(); }

  // An index outside the roster is an internal error.
  CARDPLAYER& At(int index) { return m_records.at(Checked(index)); }
  const CARDPLAYER& At(int index) const { return m_records.at(Checked(index)); }

  void Append(const CARDPLAYER& p) { m_records.push_back(p); }
  void RemoveAt(int index) { m_records.erase(m_records.begin() + Checked(index)); }
  void Resize(int n) { m_records.resize(static_cast<size_t>(n)); }
  void Clear() { m_records.clear(); }
  std::vector<CARDPLAYER>& Records() { return m_records; }
  const std::vector<CARDPLAYER>& Records() const { return m_records; }

 private:
  size_t Checked(int index) const {
    if (!IsValidIndex(index))
      throw std::out_of_range("roster index " + std::to_string(index) + " outside 0.." +
                              std::to_string(Size() - 1));
    return static_cast<size_t>(index);
  }
  std::vector<CARDPLAYER> m_records;
};

// What the application keeps about its players for the whole run.
struct PlayerRosters {
  Roster m_virtualPlayers{BuiltInVirtualPlayers()};
  Roster m_humanPlayers;
  int m_currentHuman = -1;
};

// Seat records: index 1..3 used, seat 2 the human.
using SeatRecords = CARDPLAYER[4];

// Copies the current human and the two virtual players it names into the seats.
void LoadSeats(const PlayerRosters& rosters, SeatRecords& seats);
// Copies the seats back; does nothing when no human is current.
void WriteBackSeats(PlayerRosters& rosters, const SeatRecords& seats);
