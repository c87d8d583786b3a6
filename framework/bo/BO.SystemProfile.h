/*
 * Gives named access to the text fields of the company's record. The interface declares a getter
 * and a setter for each field, and the class answers them through TBO's GetString and SetString
 * with the field's name. The class holds no data members of its own, so what it returns comes
 * through the TBO it extends.
 */
#pragma once
// The company's own record (one per company database, table SY_PROFILE): the
// general company data every product of the system shares. A product's
// profile extends it with its own fields.

#include "BO.h"

// IBO is a virtual base, so an object that combines several interfaces derived from it in this way
// still has a single IBO part. A method added here must be implemented in TBO_System_Profile too,
// or that class can no longer be created.
class IBO_System_Profile : public virtual IBO {
public:
    virtual QString GetCompanyName() = 0;
    virtual QString GetAddress1() = 0;
    virtual QString GetAddress2() = 0;
    virtual QString GetAddress3() = 0;
    virtual QString GetAddress4() = 0;
    virtual QString GetBRN() = 0;
    virtual QString GetBRN2() = 0;
    virtual QString GetFax1() = 0;
    virtual QString GetPhone1() = 0;
    virtual void SetCompanyName(const QString& value) = 0;
    virtual void SetAddress1(const QString& value) = 0;
    virtual void SetAddress2(const QString& value) = 0;
    virtual void SetAddress3(const QString& value) = 0;
    virtual void SetAddress4(const QString& value) = 0;
    virtual void SetBRN(const QString& value) = 0;
    virtual void SetBRN2(const QString& value) = 0;
    virtual void SetFax1(const QString& value) = 0;
    virtual void SetPhone1(const QString& value) = 0;
};
using IBO_System_ProfilePtr = std::shared_ptr<IBO_System_Profile>;

// The constructors are TBO's, which asserts that it is given a data store.
class TBO_System_Profile : public TBO, public virtual IBO_System_Profile {
public:
    using TBO::TBO;
    // The compiler does not check field names in quotes, so a misspelled one shows up at run time
    // only.
    QString GetCompanyName() override { return GetString(QStringLiteral("CompanyName")); }
    QString GetAddress1() override { return GetString(QStringLiteral("Address1")); }
    QString GetAddress2() override { return GetString(QStringLiteral("Address2")); }
    QString GetAddress3() override { return GetString(QStringLiteral("Address3")); }
    QString GetAddress4() override { return GetString(QStringLiteral("Address4")); }
    QString GetBRN() override { return GetString(QStringLiteral("BRN")); }
    QString GetBRN2() override { return GetString(QStringLiteral("BRN2")); }
    QString GetFax1() override { return GetString(QStringLiteral("Fax1")); }
    QString GetPhone1() override { return GetString(QStringLiteral("Phone1")); }
    // A setter names the same field as its getter above; change both together, or a value written
    // would not be the one read back.
    void SetCompanyName(const QString& value) override { SetString(QStringLiteral("CompanyName"), value); }
    void SetAddress1(const QString& value) override { SetString(QStringLiteral("Address1"), value); }
    void SetAddress2(const QString& value) override { SetString(QStringLiteral("Address2"), value); }
    void SetAddress3(const QString& value) override { SetString(QStringLiteral("Address3"), value); }
    void SetAddress4(const QString& value) override { SetString(QStringLiteral("Address4"), value); }
    void SetBRN(const QString& value) override { SetString(QStringLiteral("BRN"), value); }
    void SetBRN2(const QString& value) override { SetString(QStringLiteral("BRN2"), value); }
    void SetFax1(const QString& value) override { SetString(QStringLiteral("Fax1"), value); }
    void SetPhone1(const QString& value) override { SetString(QStringLiteral("Phone1"), value); }
};
