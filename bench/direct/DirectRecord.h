#pragma once
// One fixed-width record of a direct program's filing file: `Length`
// characters of blanks with the record id in front and CR LF behind, its
// fields written in place. The bench's direct programs in this folder (the
// W-2 EFW2 program and the 1099 FIRE program) write their records with it,
// and check the database first as the program does (quickCheck).
#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace bench {

// The check a direct program makes of the database before it reads it, as
// the program makes it at a file's first opening: the engine's quick check
// of every page, its first three findings. False when the file is not sound.
inline bool quickCheck(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check(3)", -1, &st, nullptr) != SQLITE_OK) return false;
    bool sound = true;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const unsigned char* line = sqlite3_column_text(st, 0);
        if (!line || std::strcmp(reinterpret_cast<const char*>(line), "ok") != 0) sound = false;
    }
    sqlite3_finalize(st);
    return sound;
}

// The peak resident memory of this process in MB (the high-water mark of
// /proc/self/status), which a direct program reports to the bench.
inline double peakMb() {
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    double mb = 0;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmHWM:", 6) == 0) mb = std::atof(line + 6) / 1024.0;
    std::fclose(f);
    return mb;
}

template <int Length>
struct DirectRecord {
    char c[Length + 2];
    explicit DirectRecord(const char* id) {
        std::memset(c, ' ', Length);
        std::memcpy(c, id, std::strlen(id));
        c[Length] = '\r';
        c[Length + 1] = '\n';
    }
    // Text in capitals, left-justified, cut to its width.
    void text(int start, int width, const unsigned char* t) {
        for (int n = 0; t && t[n] && n < width; ++n) c[start - 1 + n] = char(std::toupper(t[n]));
    }
    void text(int start, const char* t) { std::memcpy(c + start - 1, t, std::strlen(t)); }
    // A whole number, right-justified and zero-filled.
    void number(int start, int width, long long v) {
        for (int i = width - 1; i >= 0; --i, v /= 10) c[start - 1 + i] = char('0' + v % 10);
    }
};

}  // namespace bench
