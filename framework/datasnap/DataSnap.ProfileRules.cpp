/*
 * Stands between the company profile as stored and the fields a client edits: remark markup kept
 * in the registry, a mail-server URI split into parts, and a sealed service key. On reading, a
 * rule adds its fields in OnCreateFields and fills them in OnRead, with registry values fetched
 * beforehand in BeforeGetRecords. On saving, OnUpdateData prepares the delta, and the
 * before-insert and before-update steps both end in the rule's Write, which checks the input and
 * stores it or puts the stored form into the delta. RecordSecretComputer links the two
 * secret-keeping rules: it notes the sealing computer that a failed key read can later name.
 */
#include "DataSnap.ProfileRules.h"

#include <QtCore/QSysInfo>

#include <QtCore/QRegularExpression>
#include <QtCore/QUrl>
#include <QtCore/QUrlQuery>

#include "DataSnap.ResStr.h"
#include "DB.FieldDefs.h"
#include "Secret.h"

namespace {

// Whether the row gives the field a value to write: any value on insert, a
// new one on update.
bool ProfileGiven(const TDSPDelta& delta, const QString& field)
{
    // A delta may lack the field altogether, which counts as nothing to write.
    if (!delta.HasField(field))
        return false;
    return delta.Kind() == TUpdateKind::Insert ? delta.IsAssigned(field) : delta.IsChanged(field);
}

} // namespace

// --- Remark markup ------------------------------------------------------

TDSPRule_RemarkMarkup::TDSPRule_RemarkMarkup()
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
    , TDSPRule_Write(QString())
{
}

// Rebuilds the markup from a closed list of five properties, so equal styles end as equal text:
// "Font-Weight: BOLD; color: #ff0000;" becomes "color:#FF0000;font-weight:bold". An unknown or
// repeated property, or a value outside its list, refuses the whole text; empty input gives empty
// output.
QString TDSPRule_RemarkMarkup::Normalise(const QString& markup)
{
    static const QRegularExpression colour(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    // Must raise and not return: the checks below carry straight on after it, and a slot of -1
    // would index outside values.
    const auto refuse = [&] { RaiseResString(rc_RemarkMarkupInvalid, { markup }); };
    // Property, value, in the order written back.
    static const char* const order[] = { "background-color", "color", "font-weight", "font-style", "text-decoration" };
    QString values[5];
    for (const QString& declaration : markup.split(u';', Qt::SkipEmptyParts)) {
        if (declaration.trimmed().isEmpty())
            continue;
        const int colon = declaration.indexOf(u':');
        if (colon < 0)
            refuse();
        const QString name = declaration.left(colon).trimmed().toLower();
        const QString value = declaration.mid(colon + 1).simplified().toLower();
        int slot = -1;
        for (int i = 0; i < 5; ++i)
            if (name == QLatin1String(order[i]))
                slot = i;
        // A non-empty slot means the property was already given, so a repeat is refused and the
        // last one does not win.
        if (slot < 0 || !values[slot].isEmpty())
            refuse();
        switch (slot) {
        case 0:
        case 1:
            if (!colour.match(value).hasMatch())
                refuse();
            values[slot] = value.toUpper();
            break;
        case 2:
            if (value != QLatin1String("bold") && value != QLatin1String("normal"))
                refuse();
            values[slot] = value;
            break;
        case 3:
            if (value != QLatin1String("italic") && value != QLatin1String("normal"))
                refuse();
            values[slot] = value;
            break;
        default: {
            const QStringList words = value.split(u' ', Qt::SkipEmptyParts);
            const bool none = words == QStringList { QStringLiteral("none") };
            const bool underline = words.contains(QStringLiteral("underline")), through = words.contains(QStringLiteral("line-through"));
            // Each known word counts once, so the sizes agree only when there are no strangers or
            // repeats: "underline underline" has two words but one match and is refused, as is
            // "none underline".
            if (!none && (words.isEmpty() || words.size() != int(underline) + int(through)))
                refuse();
            // The words come out in a fixed order whichever way they were typed. With line-through
            // alone the join leaves a leading space, which the trim removes.
            values[slot] = none ? QStringLiteral("none") : QStringList({ underline ? QStringLiteral("underline") : QString(), through ? QStringLiteral("line-through") : QString() }).join(u' ').trimmed();
        }
        }
    }
    QStringList out;
    for (int i = 0; i < 5; ++i)
        if (!values[i].isEmpty())
            out << QLatin1String(order[i]) + u':' + values[i];
    return out.join(u';');
}

// Fetches the markup once before the records are read, so OnRead needs no query of its own;
// without a registry row it is empty.
void TDSPRule_RemarkMarkup::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&)
{
    const auto row = broker->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { QString::fromLatin1(RegistryName) });
    FMarkup = row->Eof() ? QString() : row->Field(0)->AsString();
}

void TDSPRule_RemarkMarkup::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, QString::fromLatin1(Field), TFieldType::String, 255);
}

void TDSPRule_RemarkMarkup::OnRead(const IDS&, IMemDataSet& dest)
{
    dest.SetValue(QString::fromLatin1(Field), TVariant(FMarkup));
}

// The field is no column of the profile's table: Write stores it in SY_REGISTRY, so it is kept out
// of the record's own statement.
void TDSPRule_RemarkMarkup::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    if (delta.HasField(QString::fromLatin1(Field)))
        delta.ClearProviderFlags(QString::fromLatin1(Field));
}

void TDSPRule_RemarkMarkup::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    Write(broker, delta, options);
}

void TDSPRule_RemarkMarkup::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    Write(broker, delta, options);
}

void TDSPRule_RemarkMarkup::Write(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    const QString field = QString::fromLatin1(Field);
    if (!ProfileGiven(delta, field))
        return;
    // Normalised before the registry is touched, so refused markup changes nothing there.
    const QString markup = Normalise(delta.NewValue(field).AsString());
    const TDBParams params { markup, QString::fromLatin1(RegistryName) };
    // No row updated means the name is not there yet, so it is inserted. Both statements take the
    // value first and the name second, which lets them share the parameters.
    if (broker->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RType = 1, RValue = ? WHERE RName = ?"), params) == 0)
        broker->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RType, RValue, RName, RowVer) VALUES (1, ?, ?, 0)"), params);
    // Only text that normalising altered has to travel back, so that the client holds the same
    // form as the registry.
    if (markup != delta.NewValue(field).AsString()) {
        delta.SetNewValue(field, TVariant(markup));
        options |= kDSPPropagateChanges;
    }
}

// --- Mail server --------------------------------------------------------

TSMTPSettings TSMTPSettings::Parse(const QString& uri)
{
    TSMTPSettings s;
    if (uri.trimmed().isEmpty())
        return s;
    const QUrl url(uri.trimmed(), QUrl::StrictMode);
    s.Host = url.host(QUrl::FullyDecoded);
    // QUrl gives -1 for a URI without a port; here 0 stands for that, and ToURI then writes no
    // port.
    s.Port = std::max(url.port(), 0);
    s.UserName = url.userName(QUrl::FullyDecoded);
    s.Password = url.password(QUrl::FullyDecoded);
    const QUrlQuery query(url);
    s.UseTLS = url.scheme().compare(QLatin1String("smtps"), Qt::CaseInsensitive) == 0 || query.queryItemValue(QStringLiteral("tls")) == QLatin1String("1");
    s.SenderName = query.queryItemValue(QStringLiteral("sender"), QUrl::FullyDecoded);
    return s;
}

QString TSMTPSettings::ToURI() const
{
    // Settings with nothing in them become an empty text, which Parse turns back into the same
    // empty settings.
    if (Host.isEmpty() && Port == 0 && UserName.isEmpty() && Password.isEmpty() && !UseTLS && SenderName.isEmpty())
        return QString();
    QUrl url;
    url.setScheme(QStringLiteral("smtp"));
    url.setHost(Host, QUrl::DecodedMode);
    if (Port > 0)
        url.setPort(Port);
    // Decoded mode takes the text literally and escapes what a URI reserves, so an at sign in a
    // user name does not end the user part. Parse undoes this with its fully decoded reads.
    url.setUserName(UserName, QUrl::DecodedMode);
    url.setPassword(Password, QUrl::DecodedMode);
    url.setPath(QStringLiteral("/"));
    QUrlQuery query;
    if (UseTLS)
        query.addQueryItem(QStringLiteral("tls"), QStringLiteral("1"));
    // QUrlQuery takes percent sequences in a value as encoding, so the name is escaped first: a
    // literal "%41" goes in as "%2541" and would otherwise read back as "A".
    if (!SenderName.isEmpty())
        query.addQueryItem(QStringLiteral("sender"), QString::fromLatin1(QUrl::toPercentEncoding(SenderName)));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// Password keeps its stored form inside the settings and is opened only here, on request. Reveal
// can raise ESecretError when the secret does not open.
QString TSMTPSettings::ClearPassword() const
{
    return TSecret::Reveal(Password);
}

TDSPRule_SMTP_URI::TDSPRule_SMTP_URI(const QString& field)
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
    , TDSPRule_Write(QString())
    , FField(field)
{
}

// A further part must also be added to OnRead, to the suffix lists in OnUpdateData and Write, and
// to the rebuilding in Write; otherwise it would be shown but lost on saving.
void TDSPRule_SMTP_URI::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, Part("_Host"), TFieldType::String, 160);
    AddFieldDefOnce(fields, Part("_Port"), TFieldType::Integer);
    AddFieldDefOnce(fields, Part("_UserName"), TFieldType::String, 160);
    AddFieldDefOnce(fields, Part("_Passwd"), TFieldType::String, 160);
    AddFieldDefOnce(fields, Part("_UseTLS"), TFieldType::Boolean);
    AddFieldDefOnce(fields, Part("_SenderName"), TFieldType::String, 160);
}

void TDSPRule_SMTP_URI::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto f = source.FindField(FField);
    // The URI as stored (its password sealed) never goes to a client: only
    // its parts, the password masked; a reader the module withholds the
    // mail server from has no parts either.
    if (dest.FindField(FField))
        dest.SetValue(FField, TVariant());
    // The parts are created together, so the host field stands for all of them.
    if (!dest.FindField(Part("_Host")))
        return;
    const TSMTPSettings s = TSMTPSettings::Parse(f ? f->AsString() : QString());
    dest.SetValue(Part("_Host"), TVariant(s.Host));
    dest.SetValue(Part("_Port"), s.Port > 0 ? TVariant(s.Port) : TVariant());
    dest.SetValue(Part("_UserName"), TVariant(s.UserName));
    // The mask tells the client only that a password exists; Write recognises it when it comes
    // back.
    dest.SetValue(Part("_Passwd"), TVariant(s.Password.isEmpty() ? QString() : QString::fromLatin1(TSecret::Mask)));
    dest.SetValue(Part("_UseTLS"), TVariant(s.UseTLS));
    dest.SetValue(Part("_SenderName"), TVariant(s.SenderName));
}

void TDSPRule_SMTP_URI::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    // The URI as written (its password sealed) never goes back either.
    delta.SetNotReturned(FField);
    for (const char* suffix : { "_Host", "_Port", "_UserName", "_Passwd", "_UseTLS", "_SenderName" })
        if (delta.HasField(Part(suffix)))
            delta.ClearProviderFlags(Part(suffix));
}

void TDSPRule_SMTP_URI::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    Write(broker, delta, options);
}

void TDSPRule_SMTP_URI::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int& options)
{
    Write(broker, delta, options);
}

// Rebuilds the whole URI as soon as one part is given, because all the parts share one column. The
// old URI is parsed for its password alone, which the client never received.
void TDSPRule_SMTP_URI::Write(const IDBConnectionPtr& broker, TDSPDelta& delta, int& options)
{
    // The URI is accepted only through its parts; a client that sets the column directly is
    // refused.
    if (ProfileGiven(delta, FField))
        RaiseResString(rc_SMTPURIWrittenFromParts, { FField });
    bool any = false;
    for (const char* suffix : { "_Host", "_Port", "_UserName", "_Passwd", "_UseTLS", "_SenderName" })
        any = any || ProfileGiven(delta, Part(suffix));
    if (!any)
        return;
    const TSMTPSettings old = TSMTPSettings::Parse(delta.OldValue(FField).AsString());
    const auto text = [&](const char* suffix) { return delta.HasField(Part(suffix)) ? delta.Value(Part(suffix)).AsString().trimmed() : QString(); };
    TSMTPSettings s;
    s.Host = text("_Host");
    s.UserName = text("_UserName");
    s.SenderName = text("_SenderName");
    s.UseTLS = delta.HasField(Part("_UseTLS")) && !delta.Value(Part("_UseTLS")).IsNull() && delta.Value(Part("_UseTLS")).AsBoolean();
    const TVariant port = delta.HasField(Part("_Port")) ? delta.Value(Part("_Port")) : TVariant();
    s.Port = port.IsNull() ? 0 : port.AsInteger();
    // Zero passes and means no port, while 70000 or -1 is refused before anything is sealed.
    if (s.Port < 0 || s.Port > 65535)
        RaiseResString(rc_SMTPPortInvalid, { s.Port });
    if (ProfileGiven(delta, Part("_Passwd"))) {
        // A new password, or none: the mask read back unchanged is no
        // password the user typed.
        const QString typed = delta.NewValue(Part("_Passwd")).AsString();
        // If the mask comes back, the old password is carried over as stored; sealing the mask
        // itself would replace the real password with it.
        s.Password = typed == QLatin1String(TSecret::Mask) ? old.Password : TSecret::Protect(typed);
        if (typed != QLatin1String(TSecret::Mask) && !typed.isEmpty())
            RecordSecretComputer(broker);
    } else {
        s.Password = old.Password;
    }
    // A password carried over from a URI that held it unsealed is sealed now, whichever part was
    // edited.
    if (!s.Password.isEmpty() && !TSecret::IsProtected(s.Password))
        s.Password = TSecret::Protect(s.Password);
    delta.SetNewValue(FField, TVariant(s.ToURI()));
    // Replaces what was typed with the mask before the changes go back, so the client ends with
    // the same value a fresh read would give.
    if (delta.HasField(Part("_Passwd")))
        delta.SetNewValue(Part("_Passwd"), TVariant(s.Password.isEmpty() ? QString() : QString::fromLatin1(TSecret::Mask)));
    options |= kDSPPropagateChanges;
}

// --- Service key --------------------------------------------------------

TDSPRule_APIKey::TDSPRule_APIKey(const QString& field, const QString& relatedField)
    : TDSPRule(QString())
    , TDSPRule_Read(QString())
    , TDSPRule_Write(QString())
    , FField(field)
    , FRelated(relatedField)
{
}

// One registry row serves mail passwords and service keys alike, so it names the computer recorded
// last, not one for each secret.
void RecordSecretComputer(const IDBConnectionPtr& broker)
{
    const TDBParams params { QSysInfo::machineHostName(), QString::fromLatin1(kSecretComputerRegistryName) };
    if (broker->Execute(QStringLiteral("UPDATE SY_REGISTRY SET RType = 1, RValue = ? WHERE RName = ?"), params) == 0)
        broker->Execute(QStringLiteral("INSERT INTO SY_REGISTRY (RType, RValue, RName, RowVer) VALUES (1, ?, ?, 0)"), params);
}

void TDSPRule_APIKey::BeforeGetRecords(const IDBConnectionPtr& broker, const TDBParams&)
{
    const auto row = broker->Open(QStringLiteral("SELECT RValue FROM SY_REGISTRY WHERE RName = ?"), { QString::fromLatin1(kSecretComputerRegistryName) });
    FComputer = row->Eof() ? QString() : row->Field(0)->AsString().trimmed();
}

void TDSPRule_APIKey::OnCreateFields(const TFieldDefs&, TFieldDefs& fields)
{
    AddFieldDefOnce(fields, QString::fromLatin1(NoticeField), TFieldType::String, 500);
}

void TDSPRule_APIKey::OnRead(const IDS& source, IMemDataSet& dest)
{
    const auto f = source.FindField(FField);
    // Nothing for a reader the module withholds the key from.
    if (!f || f->IsNull() || !dest.FindField(FField))
        return;
    // A key that does not open must not stop the whole profile from being read: the field is
    // emptied, so the sealed text stays here, and the notice field gives the reason.
    try {
        dest.SetValue(FField, TVariant(TSecret::Reveal(f->AsString())));
    } catch (const ESecretError& e) {
        dest.SetValue(FField, TVariant());
        // The recorded computer is named only if it is another one. Sealed on PC-A and read on
        // PC-B, the notice names PC-A and the key file's path; with no record, or this same
        // computer, it carries the error's own message.
        const QString computer = FComputer.isEmpty() || FComputer == QSysInfo::machineHostName() ? QString() : FComputer;
        dest.SetValue(QString::fromLatin1(NoticeField),
            TVariant(computer.isEmpty() ? FormatResString(rc_SecretUnavailableHere, { FField, e.Message() })
                                        : FormatResString(rc_SecretSealedElsewhere, { FField, computer, TSecret::KeyFilePath() })));
    }
}

void TDSPRule_APIKey::OnUpdateData(const IDBConnectionPtr&, TDSPDelta& delta)
{
    if (delta.HasField(QString::fromLatin1(NoticeField)))
        delta.ClearProviderFlags(QString::fromLatin1(NoticeField));
    if (!delta.HasField(FField))
        return;
    // The client keeps the key it typed; the stored form never goes back.
    delta.SetNotReturned(FField);
    // Remembers the column's width for the length check in Write, which is skipped while the width
    // is not above zero.
    for (const auto& def : delta.FieldDefs())
        if (def.Name.compare(FField, Qt::CaseInsensitive) == 0)
            FWidth = def.Size;
}

void TDSPRule_APIKey::DoBeforeInsert(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Write(broker, delta);
}

void TDSPRule_APIKey::DoBeforeUpdate(const IDBConnectionPtr& broker, TDSPDelta& delta, bool&, int&)
{
    Write(broker, delta);
}

void TDSPRule_APIKey::Write(const IDBConnectionPtr& broker, TDSPDelta& delta)
{
    if (!ProfileGiven(delta, FField))
        return;
    const QString key = delta.NewValue(FField).AsString().trimmed();
    // A blank key is stored as null, which OnRead passes over, and no computer is recorded since
    // nothing was sealed.
    if (key.isEmpty()) {
        delta.SetNewValue(FField, TVariant());
        return;
    }
    // Sealing lengthens the text, so the sealed length is compared with the column. It is measured
    // in UTF-8 bytes, so an accented letter may count as two.
    if (FWidth > 0 && TSecret::ProtectedLength(int(key.toUtf8().size())) > FWidth) {
        int longest = 0;
        // Finds the longest key that still fits, for the message: if 40 bytes fit and 41 do not,
        // it reports 40. The loop ends only because the sealed length grows with its input.
        while (TSecret::ProtectedLength(longest + 1) <= FWidth)
            ++longest;
        RaiseResString(rc_ServiceKeyTooLong, { FField, longest });
    }
    delta.SetNewValue(FField, TVariant(TSecret::Protect(key)));
    // Comes after Protect, so a key that could not be sealed leaves the recorded computer as it
    // was.
    RecordSecretComputer(broker);
}
