#pragma once
// Screens that keep rows on show while other screens, or other users,
// change them: a list, a sheet, a run's window, a box's choices. Such a
// screen (or a part of one) is an IDocumentRows. The document host asks
// every one of a document to look again whenever the document comes to the
// front: its tab chosen, or the program's window back from a dialog. Each
// reads its rows again where they changed since it read them, or says they
// are gone (and closes where nothing of it stands any more).
//
// What a screen read is stamped with the change counts of its tables on
// the company's connection (TRowsStamp): looking again costs nothing while
// nothing was written. The counts see this program's writes only; another
// user's are met where a screen reads again anyway: a form set reads its
// rows again after each save (Report.FormSet.Screens.h), an entry asks
// whether its record is still stored before an edit where its screen says
// how (TEntryFormSet::SetEditCheck), and the server refuses a save over
// another user's change.

#include <QtCore/QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "DB.Intf.h"

class QObject;
class IDataSnapBroker;

class IDocumentRows {
public:
    // Out of line: the type is the library's, whatever module's screen is one.
    virtual ~IDocumentRows();
    // Reads the rows again where they changed, or tells the user they are
    // gone.
    virtual void CheckRows() = 0;
};

// The change counts of some tables on a connection when they were read.
class TRowsStamp {
public:
    TRowsStamp() = default;
    // The counts now.
    TRowsStamp(const IDBConnectionPtr& connection, QStringList tables);
    // On the company's connection of the broker (a screen's rows).
    TRowsStamp(const IDataSnapBroker& broker, QStringList tables);
    // Takes the counts again (after a read).
    void Take();
    // Whether a write through the connection may have changed the tables
    // since the counts were taken. A view is not counted (a write names its
    // tables: name them too); a stamp with nothing counted never says so.
    bool Changed() const;
    const QStringList& Tables() const { return FTables; }

private:
    std::optional<std::vector<uint64_t>> Counts() const;
    std::weak_ptr<IDBConnection> FConnection;
    QStringList FTables;
    std::optional<std::vector<uint64_t>> FCounts;
};

// Asks every part of the document (the object and all under it) that keeps
// rows to look again; a failure is told through the dialog service. A look
// that opens a dialog does not start another.
void CheckDocumentRows(QObject* document);
