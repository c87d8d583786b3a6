#pragma once
// Identity cards (MyKad) read by a smart-card reader. The program has no
// reader of its own: the reader there is answers that reading cards is not
// supported, and the screens say so. A reader that can read (a test's, a
// later package's) is set in its place.

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QString>
#include <memory>
#include <vector>

// What a card holds, as the registration department writes it.
struct TMyKadCard {
    QString KPTName;
    QString GMPCName;
    QString OrgName;
    QString Gender; // "L" male, "P" female
    QDate BirthDate;
    QString IDNumber;
    QString OldIDNumber;
    QString Address1, Address2, Address3;
    QString PostCode, City, State;
    QByteArray Photo;
};

class ISmartCardReader {
public:
    virtual ~ISmartCardReader() = default;
    virtual bool Supported() const = 0;
    // The cards in the reader; none when there are none.
    virtual std::vector<TMyKadCard> ReadMyKad() = 0;
};
using ISmartCardReaderPtr = std::shared_ptr<ISmartCardReader>;

class TSmartCardReaders {
public:
    // The reader set, else the one that reads nothing.
    static ISmartCardReaderPtr Current();
    static void SetCurrent(ISmartCardReaderPtr reader);
};
