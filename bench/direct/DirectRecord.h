#pragma once
// One fixed-width record of a direct program's filing file: `Length`
// characters of blanks with the record id in front and CR LF behind, its
// fields written in place. The bench's direct programs in this folder (the
// W-2 EFW2 program and the 1099 FIRE program) write their records with it,
// and check the database first as the program does (quickCheck).
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// The database at `path`, opened read only without the engine's own locking,
// as the program opens its connections (each is used by one thread), and
// checked first, as the program checks it at its first opening; nothing when
// it does not open or is not sound.
inline sqlite3* openChecked(const std::string& path) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK &&
        quickCheck(db))
        return db;
    sqlite3_close(db);
    return nullptr;
}

// A column's text, and an amount column's whole cents.
inline const unsigned char* col(sqlite3_stmt* st, int i) { return sqlite3_column_text(st, i); }
inline long long cents(sqlite3_stmt* st, int i) { return std::llround(sqlite3_column_double(st, i) * 100); }

// The file at `path` written by `fill` (given the open file; false when it
// failed) under a temporary name beside it, made durable, then given its
// name, as the program's file set writes its files. False when any step
// failed.
template <class Fill>
bool writeDurable(const std::string& path, Fill fill) {
    const std::string part = path + ".part";
    FILE* out = std::fopen(part.c_str(), "wb");
    if (!out) return false;
    static char buffer[1 << 20];
    std::setvbuf(out, buffer, _IOFBF, sizeof buffer);
    const bool filled = fill(out);
    const bool written = filled && !std::ferror(out) && std::fflush(out) == 0 && fdatasync(fileno(out)) == 0;
    const bool closed = std::fclose(out) == 0;
    return written && closed && std::rename(part.c_str(), path.c_str()) == 0;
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
