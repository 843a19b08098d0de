// The names table of the file-name tests: files whose names code page 932 lacks, each beside the
// decoy that a best fit or a normalisation reaches, and a stand-in for a volume without short names.
#ifndef PELMORA_TESTS_WIN32_WIDE_NAMES_H
#define PELMORA_TESTS_WIN32_WIDE_NAMES_H

#include "tests/win32/harness.h"

#include <string>
#include <vector>

struct NameRow {
    const char *what;
    const wchar_t *name;   // under the test's folder
    const wchar_t *decoy;  // what best fit or normalisation makes of the name, made beside it; or nullptr
    bool ansiName;         // whether the name is exact code page 932 text of its own
};

extern const std::vector<NameRow> nameRows;

// GetShortPathNameW and GetShortPathNameA on a volume that keeps no 8.3 names (exFAT, most
// non-system NTFS volumes that Windows 10 and 11 format, ReFS): an existing path comes back as it is.
DWORD WINAPI noShortNames(LPCWSTR path, LPWSTR shortPath, DWORD size);
DWORD WINAPI noShortNamesA(LPCSTR path, LPSTR shortPath, DWORD size);

// The volume with short names or without, while alive; the system's calls are back on every way
// out of a test.
struct Volume {
    bool shortNames;
    explicit Volume(bool keepsShortNames);
    ~Volume();
    Volume(const Volume &) = delete;
    Volume &operator=(const Volume &) = delete;
    const char *what() const { return shortNames ? "with short names" : "on a volume without short names"; }
};

// The name a pane that took a file must hold: on a volume with short names, the ANSI text of the
// system's short form (Wine gives every name outside ASCII one); without, the name's own ANSI
// text where it is exact, else the name itself in UTF-16.
struct HeldName {
    NameKind kind;
    std::string ansi;   // emptyPath's text for a UTF-16 name
    std::wstring wide;  // empty for an ANSI name
};
HeldName heldName(const Volume &volume, const std::wstring &path, bool ansiName);
// What the pane holds, to compare with that.
HeldName heldBy(const Pane &pane);
::testing::AssertionResult holds(const Pane &pane, const HeldName &expected);

// The bytes a pane holds, or "<empty>".
std::string bytesOf(const Pane &pane);

// Every row's file and decoy, each with bytes of its own, in a folder of the test's own.
struct NamedFiles {
    std::wstring folder;
    explicit NamedFiles(const std::string &name);
    std::wstring path(const NameRow &row) const { return folder + L"\\" + row.name; }
    std::string bytes(const NameRow &row) const { return "named: " + std::string(row.what); }
    std::string kept() const;  // the short path of KEEP.BIN beside them
};

// The UTF-8 bytes of a wide text, for messages and for searching a file's bytes.
std::string utf8Of(const std::wstring &wide);

#endif
