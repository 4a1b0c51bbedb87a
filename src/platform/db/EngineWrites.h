#pragma once
// What the database engine writes to disk, seen from a layer of the
// program's own over the system's (the engine's VFS): every sync (the engine
// asking the system to make a file durable) and every write that the disk or
// device refused is remembered, also one that the engine or a connection
// passes over (the change of a new file's journal mode, the engine's own
// checkpoints). After a failed sync the system may have dropped what it
// held of the file, and a later sync reports it written all the same: a run
// that tells the user its files are saved asks first whether the disk
// refused any of them since it began (engineRefusalsSince). A full disk is
// not remembered here; the engine reports it as such.
//
// The folder of a journal or log the engine makes new is synced with its
// first sync, here rather than in the system's layer (which passes over a
// refusal there): a refused sync of the folder fails that sync, as a
// refused sync of the file does. A folder whose file system has no sync of
// folders is passed over.
//
// The layer is put in place once, by the first run that asks for it
// (watchEngineWrites); connections opened after that go through it. It
// passes everything on to the system's own layer unchanged, the files'
// locks included.
#include <QString>
#include <vector>

namespace tw::db {

// A write or a sync of the engine that the disk or device refused.
struct EngineRefusal {
    QString file;   // as the engine named it: the database, or its journal or log
    int error = 0;  // the system's error number
};

// Puts the layer in place, once.
void watchEngineWrites();
// How many refusals were remembered so far: the mark a run takes as it begins.
quint64 engineRefusalMark();
// The refusals remembered since `mark`, in order (the latest hundred at most).
std::vector<EngineRefusal> engineRefusalsSince(quint64 mark);

// The sync the engine asks for, by the file's name: a test puts here a call
// that refuses some of them, returning the system's error number for the
// refusal (0: the system's own sync runs).
inline int (*refuseEngineSync)(const char* file) = nullptr;

}  // namespace tw::db
