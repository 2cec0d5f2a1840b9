// The open tables by code, and how many each address has opened. This is the
// only state shared between tables; behind a load balancer it would live in
// a shared store (docs/scaling.md).
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

#include "net/net_table.h"

class TableDirectory : public QObject {
 public:
  TableDirectory(const ServerLimits& limits, ComputerMoves& computers, QObject* parent = nullptr);

  // A new table with a fresh code; nullptr when the address or the server
  // has as many tables as it may (why in `refusal`).
  NetTable* Create(const QString& address, int game, int level, int deals, const char*& refusal);
  // nullptr for a code no open table has (typed codes are normalized).
  NetTable* Find(const QString& typedCode) const;
  int Count() const { return static_cast<int>(m_tables.size()); }
  void ForEach(const std::function<void(NetTable&)>& visit) const;

 private:
  void Remove(NetTable* table);

  const ServerLimits& m_limits;
  ComputerMoves& m_computers;
  QHash<QString, NetTable*> m_tables;
  QHash<QString, int> m_tablesByAddress;
};
