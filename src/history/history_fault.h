// Why the deal history cannot take deals now.
#pragma once

enum class HistoryFault {
  None,
  Damaged,     // not a database, or failed its check: kept aside and started anew
  Newer,       // written by a newer program: left alone
  Foreign,     // someone else's database, or not a plain file: left alone
  Locked,      // another program holds it
  Full,        // no room left on the disk
  Unwritable,  // read-only file or folder, no permission
  WriteError,  // the disk failed otherwise
};
