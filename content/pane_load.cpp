// Filling a pane from a file and emptying it again.
#include "content/pane.h"

#include <stdlib.h>
#include <string.h>

#include "content/byte_block.h"
#include "content/date_time_text.h"
#include "content/load_messages.h"

namespace {

// Everything a load produces, gathered before the pane is touched so that a refusal at any step
// leaves the pane exactly as it was.
struct LoadedFile {
    PaneName name;
    char *modifiedText;
    char *accessedText;
    char *createdText;
    uint32_t size;
    unsigned char *data;
    unsigned char *bits;

    // Both blocks, or none: the bytes, and a bit for each with the bits' summary after them,
    // so that the comparison allocates nothing. Always whole for a 0-byte file.
    bool takeBlocks()
    {
        releaseBytes(data);
        releaseBytes(bits);
        data = allocateBytes(size);
        bits = allocateBytes(markBitBytes(size) + markSummaryBytes(size));
        return size == 0 || (data != nullptr && bits != nullptr);
    }

    void release()
    {
        name.release();
        free(modifiedText);
        free(accessedText);
        free(createdText);
        releaseBytes(data);
        releaseBytes(bits);
    }
};

// Reads exactly `size` bytes into a fresh block. The first call asks for all of them; more calls
// follow only when the system delivers a large read in parts. Returns 0 when the file ends early
// or a read fails.
int readWhole(HANDLE file, unsigned char *data, uint32_t size)
{
    touchPages(data, size);
    uint32_t done = 0;
    while (done < size) {
        DWORD got = 0;
        if (!ReadFile(file, data + done, size - done, &got, NULL) || got == 0)
            return 0;
        done += got;
    }
    return 1;
}

void replaceText(char *&field, char *text)
{
    free(field);
    field = text;
}

void replaceIcon(HICON &field, HICON icon)
{
    if (field != NULL)
        DestroyIcon(field);
    field = icon;
}

}  // namespace

char *formatFileTime(FILETIME fileTime)
{
    // A time the system cannot convert (before 1601 on some file systems) reads as all zeros.
    FILETIME local;
    SYSTEMTIME fields = {};
    if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &fields))
        fields = SYSTEMTIME{};
    return newDateTimeText(CalendarTime{fields.wYear, fields.wMonth, fields.wDay, fields.wHour,
                                        fields.wMinute, fields.wSecond});
}

void Pane::init(int paneIndex)
{
    index = paneIndex;
    size = 0;
    visibleRows = 0;
    overflows = 0;
    name = PaneName::none();
    data = nullptr;
    marks = MarkBits{nullptr, nullptr, 0};
    bitsBlock = nullptr;
    retiredBits = nullptr;
    bitsShared = 0;
    partner = nullptr;
    generation = nullptr;
    modifiedText = nullptr;
    accessedText = nullptr;
    createdText = nullptr;
    smallIcon = NULL;
    largeIcon = NULL;
}

int Pane::load(HWND owner, const PaneName &fileName)
{
    // The name may be this pane's own: take its short form before anything is replaced.
    NameBuffer shortName;
    HANDLE file = INVALID_HANDLE_VALUE;
    if (fileName.shortFormInto(shortName))
        file = shortName.name().openForReading();
    BY_HANDLE_FILE_INFORMATION info;
    if (file != INVALID_HANDLE_VALUE && !GetFileInformationByHandle(file, &info)) {
        CloseHandle(file);
        file = INVALID_HANDLE_VALUE;
    }
    if (file == INVALID_HANDLE_VALUE) {
        showOpenFailure(owner);
        return 0;
    }
    if (info.nFileSizeHigh != 0) {
        CloseHandle(file);
        showTooLarge(owner);
        return 0;
    }

    LoadedFile loaded = {};
    loaded.size = info.nFileSizeLow;
    loaded.name = shortName.name().ownedCopy();
    loaded.modifiedText = formatFileTime(info.ftLastWriteTime);
    loaded.accessedText = formatFileTime(info.ftLastAccessTime);
    loaded.createdText = formatFileTime(info.ftCreationTime);
    bool haveMemory = loaded.name.kind != NameKind::none && loaded.modifiedText && loaded.accessedText && loaded.createdText;
    if (haveMemory) {
        haveMemory = loaded.takeBlocks();
        // Bytes and bits of the file this pane holds may be what leaves no room for the new
        // ones: a reload of a large file would otherwise need memory for two copies of it. The
        // pane gives them up and is empty from here on, unless the second try succeeds.
        if (!haveMemory && data != nullptr) {
            clear();
            haveMemory = loaded.takeBlocks();
            // The pair's bits may still be kept for the other pane's marks: they go too, and the
            // other pane shows no boxes until the comparison that follows every load.
            if (!haveMemory && (retiredBits != nullptr || (partner != nullptr && partner->retiredBits != nullptr))) {
                forgetPairMarks();
                haveMemory = loaded.takeBlocks();
            }
        }
    }
    if (!haveMemory) {
        CloseHandle(file);
        loaded.release();
        showOutOfMemory(owner);
        return 0;
    }
    int complete = readWhole(file, loaded.data, loaded.size);
    CloseHandle(file);
    if (!complete) {
        // A failed or short read would leave bytes undefined: refuse the file.
        loaded.release();
        showOpenFailure(owner);
        return 0;
    }

    name.release();
    name = loaded.name;
    replaceText(modifiedText, loaded.modifiedText);
    replaceText(accessedText, loaded.accessedText);
    replaceText(createdText, loaded.createdText);
    releaseBytes(data);
    retireBits();
    size = loaded.size;
    data = loaded.data;
    bitsBlock = loaded.bits;
    marks = MarkBits{nullptr, nullptr, 0};
    marksChanged();
    replaceIcon(smallIcon, name.shellIcon(SHGFI_SMALLICON));
    replaceIcon(largeIcon, name.shellIcon(0));
    return 1;
}

void Pane::clear()
{
    size = 0;
    name.release();
    releaseBytes(data);
    retireBits();
    data = nullptr;
    marks = MarkBits{nullptr, nullptr, 0};
    marksChanged();
}

void Pane::forgetMarks()
{
    marks = MarkBits{nullptr, nullptr, 0};
    releaseBytes(retiredBits);
    retiredBits = nullptr;
    bitsShared = 0;
}

void Pane::forgetPairMarks()
{
    forgetMarks();
    if (partner != nullptr)
        partner->forgetMarks();
    if (generation != nullptr)
        generation->advance();
}

void Pane::retireBits()
{
    if (bitsShared) {
        // Only the block the last comparison wrote can be read by the other pane; one taken
        // since then never was, so at most one block waits here.
        releaseBytes(retiredBits);
        retiredBits = bitsBlock;
        bitsShared = 0;
    } else {
        releaseBytes(bitsBlock);
    }
    bitsBlock = nullptr;
}

void Pane::marksChanged()
{
    marks.compared = 0;
    if (generation != nullptr)
        generation->advance();
}
