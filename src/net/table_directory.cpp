/*
 * Keeps open tables by code and a count of tables per creator address. Create registers a table
 * under an unused code and raises the count; the table's finished signal later runs Remove, which
 * undoes both and deletes the table.
 */
#include "net/table_directory.h"

#include "net/table_code.h"

TableDirectory::TableDirectory(const ServerLimits& limits, ComputerMoves& computers, QObject* parent)
    : QObject(parent), m_limits(limits), m_computers(computers) {}

NetTable* TableDirectory::Create(const QString& address, int game, int level, int deals, const char*& refusal) {
  if (m_tables.size() >= m_limits.maxTables) {
    refusal = "server_full";
    return nullptr;
  }
  if (m_tablesByAddress.value(address) >= m_limits.tablesPerAddress) {
    refusal = "too_many_tables";
    return nullptr;
  }
  QString code;
  do {
    code = NewTableCode();
  } while (m_tables.contains(code));
  auto* table = new NetTable({code, address, game, level, deals}, m_limits, m_computers, this);
  m_tables.insert(code, table);
  ++m_tablesByAddress[address];
  // Queued, so removal and deletion happen only after the code that emitted finished has returned.
  connect(table, &NetTable::finished, this, &TableDirectory::Remove, Qt::QueuedConnection);
  return table;
}

NetTable* TableDirectory::Find(const QString& typedCode) const {
  NetTable* table = m_tables.value(NormalizeTableCode(typedCode));
  // A finished table stays in the map until the queued Remove runs, but cannot be found meanwhile.
  return table != nullptr && !table->Finished() ? table : nullptr;
}

void TableDirectory::ForEach(const std::function<void(NetTable&)>& visit) const {
  const QList<NetTable*> tables = m_tables.values();
  for (NetTable* t : tables) visit(*t);
}

void TableDirectory::Remove(NetTable* table) {
  // Returns at once for a table already removed, so a repeated finished signal cannot lower the
  // address count twice.
  if (m_tables.remove(table->Code()) == 0) return;
  int& n = m_tablesByAddress[table->CreatorAddress()];
  if (--n <= 0) m_tablesByAddress.remove(table->CreatorAddress());
  table->deleteLater();
}
