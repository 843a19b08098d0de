// What the list of differences' tests read of its window: its line, rows, selection and the clipboard.
#ifndef PELMORA_TESTS_WIN32_LIST_HARNESS_H
#define PELMORA_TESTS_WIN32_LIST_HARNESS_H

#include <windows.h>

#include <string>
#include <vector>

#include "app/app_state.h"

inline DifferenceList &list() { return appState.differenceList; }

std::string lineNow();
int itemCount();
// A row's text of one column, as the list view gives it.
std::string cell(int row, int column);
// Every row as the list shows it: its four columns, tab-separated.
std::vector<std::string> rowsNow();
bool enabled(int control);
int nextItem(int from, UINT flags);
std::vector<int> selectedRows();
bool rowInView(int row);
// Sets the focus and selection on a row alone, as a click on it does.
void chooseRow(int row);
// Adds rows to the selection, as Ctrl+click does, without choosing them.
void selectRows(const std::vector<int> &rows);

extern const char clipboardMarker[];
// Leaves the test's marker text on the clipboard.
void markClipboard();
// The clipboard's text in one format, as bytes; "<none>" when it holds none.
std::string clipboardBytes(UINT format);

#endif
