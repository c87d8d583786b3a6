#include "Document.Rows.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QScopeGuard>

#include "DB.Connection.h"
#include "DataSnap.Connections.h"
#include "Dialog.Service.h"

IDocumentRows::~IDocumentRows() = default;

TRowsStamp::TRowsStamp(const IDataSnapBroker& broker, QStringList tables)
    : TRowsStamp(TDataSnapConnections::Of(broker), std::move(tables))
{
}

TRowsStamp::TRowsStamp(const IDBConnectionPtr& connection, QStringList tables)
    : FConnection(connection)
    , FTables(std::move(tables))
{
    Take();
}

std::optional<std::vector<uint64_t>> TRowsStamp::Counts() const
{
    const IDBConnectionPtr connection = FConnection.lock();
    if (!connection || FTables.isEmpty())
        return std::nullopt;
    std::vector<uint64_t> counts;
    counts.reserve(size_t(FTables.size()));
    bool counted = false;
    for (const QString& table : FTables) {
        const auto count = connection->ChangeCount(table);
        counted = counted || count.has_value();
        counts.push_back(count.value_or(0));
    }
    if (!counted)
        return std::nullopt;
    return counts;
}

void TRowsStamp::Take()
{
    FCounts = Counts();
}

bool TRowsStamp::Changed() const
{
    return FCounts && Counts() != FCounts;
}

void CheckDocumentRows(QObject* document)
{
    // A look may tell the user something, and the dialog's closing brings
    // the window to the front again: that is no reason to look twice.
    static bool looking = false;
    if (!document || looking)
        return;
    looking = true;
    const auto done = qScopeGuard([] { looking = false; });
    std::vector<QPointer<QObject>> parts { document };
    for (QObject* child : document->findChildren<QObject*>())
        if (dynamic_cast<IDocumentRows*>(child))
            parts.emplace_back(child);
    // A part may close the document, and the parts under it go too.
    for (const QPointer<QObject>& part : parts)
        if (part)
            if (auto* rows = dynamic_cast<IDocumentRows*>(part.data()))
                TDialogs::Guard([rows] { rows->CheckRows(); });
}
