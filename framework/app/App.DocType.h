#pragma once
// The document types whose new records are numbered automatically. A
// package registers each type (a two-letter code, an id, the group and the
// caption the numbering screens show, and the access right of the records
// numbered, which keeps the type's sets) while it is loaded; the code is what
// the document-number sets (SY_DOCNO.DocType) are kept under.

#include <QtCore/QString>
#include <vector>

struct TDocumentType {
    QString Code; // two letters, compared without regard to case
    QString ID;
    QString Group;
    QString Caption;
    QString Right;
};

class TDocumentType_Provider {
public:
    // A code that is not two characters is refused (EArgumentOutOfRange);
    // registering a code again replaces its entry in place.
    static void Register(const QString& code, const QString& id, const QString& group, const QString& caption, const QString& right = QString());
    static void UnRegister(const QString& code);
    static const TDocumentType* Find(const QString& code);
    // The types in registration order.
    static const std::vector<TDocumentType>& Items();
    // The right that keeps the numbering of the type: its own, else the
    // company profile's (a type nobody registered too).
    static QString RightOf(const QString& code);
};
