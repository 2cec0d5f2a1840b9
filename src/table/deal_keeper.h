// The deal in progress kept on disk for the table: written after every step
// of a deal, forgotten once the deal is scored or given up, and taken back at
// the next start of the program. A kept deal that cannot go on (a damaged
// file, another version's, a player no longer there) counts as the human's
// forfeit, as leaving the deal would, and the player is told.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/table_deal.h"
#include "history/kept_deal_file.h"
#include "rules/kept_deal_players.h"

class QWidget;

class DealKeeper {
 public:
  // An empty dataDir keeps nothing.
  explicit DealKeeper(std::string dataDir);

  // The deal at the table, after a step or an operation of the window: it
  // is written when it stands between two steps and differs from what was
  // written last. Before a deal is first written, `saveRosters` puts the
  // players it names on disk (one added in this run is not there yet). The
  // first failed write of a run is told to the player.
  void Keep(const TableDeal& s, int humanIndex, const std::optional<DealProgress>& progress,
            const std::function<void()>& saveRosters, QWidget* parent);
  // The deal has been scored or given up: it is never taken back.
  void Forget();

  struct TakenBack {
    enum Kind {
      Nothing,    // no deal was kept, or it had been counted already
      Resume,     // the deal goes on: restore it and seat its players
      Forfeited,  // counted in the rosters as the human's forfeit (save them)
    };
    Kind kind = Nothing;
    KeptDealContents kept;  // Resume
    KeptPlayers players;    // Resume: where its players are in the rosters now
    QString message;        // Forfeited: what the player is told
    int loser = -1;         // Forfeited: the human charged with it, -1 for nobody
  };
  // Called with a forfeited deal whose record could be read: the deal as it
  // ended (the forfeit applied to its seats) and its record so far.
  using ForfeitRecorder = std::function<void(const TableDeal&, const DealProgress&)>;

  // At start-up, before anybody sits at the table. storedHuman is the human
  // the settings file names as last at the table: he loses a kept deal that
  // cannot be read. A deal that cannot go on is removed (or kept aside when
  // damaged) before it is counted, so that it is never counted twice.
  TakenBack TakeBack(PlayerRosters& rosters, int storedHuman, const ForfeitRecorder& record);

  const std::string& FilePath() const { return m_path; }

 private:
  std::string m_dataDir;
  std::string m_path;
  std::vector<std::uint8_t> m_written;  // what the file holds, as this run wrote it
  bool m_toldWriteFailure = false;
};
