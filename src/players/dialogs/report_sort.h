// How the player lists order two cells: as numbers when both are numbers (a
// trailing "%" allowed), else as dates when both are dates, else by their GBK bytes.
#pragma once

class QString;

// Negative, zero or positive like strcmp.
int CompareReportCells(const QString& a, const QString& b);
