#pragma once
// The rules of the company profile (SY_PROFILE, one row): who may change it,
// the style of its remark, and its two secrets, the mail server's password
// inside "SMTP_URI" and the map service's key, which are stored protected
// (TSecret), never shown to the client as stored, and never written into a
// message.

#include "DataSnap.Profile.Names.h"
#include "DataSnap.StdRules.h"

// "RemarkMarkup": the remark's style as a short style text
// ("background-color:#FFFF00;color:#000000;font-weight:bold;font-style:italic;
// text-decoration:underline line-through"). The remark itself stays plain
// text (the forms and the cloud record read it as text); its style is kept
// in the registry row "Profile.RemarkMarkup". The style goes into a page as
// it stands, so only the five properties and their plain values are taken,
// written back in that order; anything else is refused.
class TDSPRule_RemarkMarkup : public TDSPRule_Read, public TDSPRule_Write {
public:
    static constexpr const char* Field = "RemarkMarkup";
    static constexpr const char* RegistryName = "Profile.RemarkMarkup";

    TDSPRule_RemarkMarkup();
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    // The style text in its written form; raises EUserError for a text
    // that is not one.
    static QString Normalise(const QString& markup);

private:
    void Write(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options);
    QString FMarkup;
};

// The mail server of the company, kept as one URI
// ("smtp://user:password@host:port?tls=1&sender=Name", parts percent-encoded)
// whose password is the protected form of the typed one.
struct TSMTPSettings {
    QString Host;
    int Port = 0; // 0: none given
    QString UserName;
    QString Password; // as stored: the protected form
    bool UseTLS = false;
    QString SenderName;

    static TSMTPSettings Parse(const QString& uri);
    QString ToURI() const;
    // The password to log on with; raises ESecretError when the stored one
    // does not open.
    QString ClearPassword() const;
};

// The URI field seen as its parts, <field>_Host, _Port, _UserName, _Passwd,
// _UseTLS and _SenderName, and written from them. The password never goes to
// the client: it reads as TSecret::Mask while one is kept, empty when none.
// A password left as read keeps the stored one; a new one is stored
// protected (a kept password found in the clear is protected at the next
// write); an empty one removes it. The URI itself is written only from its
// parts.
class TDSPRule_SMTP_URI : public TDSPRule_Read, public TDSPRule_Write {
public:
    explicit TDSPRule_SMTP_URI(const QString& field);
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    QString Part(const char* suffix) const { return FField + QLatin1String(suffix); }

private:
    void Write(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options);
    QString FField;
};

// The computer whose secret key file sealed the company's stored secrets,
// as the registry keeps it (this computer's name, written with each secret
// stored): a computer that cannot open them tells which key file to copy.
inline constexpr char kSecretComputerRegistryName[] = "Secret.Computer";

// A service key: read by the client in the clear (the map service needs
// it), stored protected. A stored key that does not open on this computer
// (another computer's key file, a changed value) never blocks the rest of
// the record: the key reads as null, "SecretNotice" says why and which key
// file to copy from which computer, and the stored key stays as it is until
// a new one is typed. It is never handed on as stored. A key longer than its
// protected form fits in the column is refused. The related field (the
// company name, from which the key used to be derived) is kept for the
// module's composition; the key now comes from the secret key file.
class TDSPRule_APIKey : public TDSPRule_Read, public TDSPRule_Write {
public:
    static constexpr const char* NoticeField = kProfileSecretNoticeField;

    TDSPRule_APIKey(const QString& field, const QString& relatedField);
    void BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams& params) override;
    void OnCreateFields(const TFieldDefs& source, TFieldDefs& fields) override;
    void OnRead(const IDS& source, IMemDataSet& dest) override;
    void OnUpdateData(const IDBConnectionPtr& broker, TDSPDelta& delta) override;
    void DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;
    void DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool& applied, int& options) override;

    const QString& RelatedField() const { return FRelated; }

private:
    void Write(const IDBConnectionPtr& broker, TDSPDelta& delta);
    QString FField, FRelated;
    QString FComputer; // the sealing computer, as the registry last said
    int FWidth = 0;    // characters the column takes
};

// Records this computer as the one whose key file sealed the company's
// secrets, on the write's connection.
void RecordSecretComputer(const IDBConnectionPtr& broker);
