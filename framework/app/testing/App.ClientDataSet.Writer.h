#pragma once
// Writes data packets of the shape TClientDataSetPacket reads, for the
// blobs of the tests' source databases.

#include <QtCore/QByteArray>
#include <vector>

#include "App.ClientDataSet.h"

class TClientDataSetWriter {
public:
    explicit TClientDataSetWriter(std::vector<TPacketColumn> columns);
    // Values by column: int, bool, double (money as the platform keeps it,
    // given as its text), QString, QDate; an invalid QVariant is null.
    void Add(const std::vector<QVariant>& values);
    QByteArray Bytes() const;

private:
    std::vector<TPacketColumn> FColumns;
    std::vector<std::vector<QVariant>> FRows;
};
