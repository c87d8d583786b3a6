#pragma once
// The form catalog of a package: form IDs to form classes. A form class is a
// widget class with the Qt meta-object (Q_OBJECT) and an invokable
// constructor taking its owner:
//
//   class TBF_Branch : public QWidget {
//       Q_OBJECT
//   public:
//       Q_INVOKABLE explicit TBF_Branch(QWidget* owner = nullptr);
//   };
//   TFormClassCatalog::Register({ "HR.Branch.Browse" }, { TFormClassOf<TBF_Branch>() });
//
// Each package links its own copy of this unit (the object library
// fw_catalog_form, with the exports NewForm, NewMainForm and GetFormList),
// so its store is private to the package. Names are exact text.

#include <QtCore/QMetaObject>
#include <vector>

#include "Form.Factory.h"

using TFormClass = const QMetaObject*;

template <class T>
TFormClass TFormClassOf()
{
    return &T::staticMetaObject;
}

class TESSALY_LOCAL TFormClassCatalog {
public:
    // Parallel lists; unequal lengths fail an assertion naming this unit. A
    // name already registered raises EDuplicateKey; the names before it stay.
    static void Register(const std::vector<QString>& names, const std::vector<TFormClass>& forms);
    // Absent names are ignored.
    static void UnRegister(const std::vector<QString>& names);
    static TFormClass Get(const QString& formId);
    // A new form of the class registered under the ID, owned by the owner
    // (which may be nothing), carrying its ID; nothing when the ID is not
    // registered. An error of the form's constructor propagates.
    static QWidget* New(const QString& formId, QWidget* owner);
    // The form class's own constructor, without the ID.
    static QWidget* Create(TFormClass form, QWidget* owner);
    static std::vector<QString> Names();
};
