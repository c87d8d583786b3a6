// The compiler: reads a script and its units and builds the tree of nodes,
// with every name resolved (Pascal declares before use, so one pass does).

#include <QtCore/QSet>

#include "Script.Nodes.h"

namespace ScriptEngine {

namespace {

// ---- Tokens ----

enum class TTok : uint8_t { End, Ident, Int, Real, Str, Sym };

// One lexical unit with its position. A default token has kind End, so the lexer returns it
// unchanged apart from the position when the text runs out. Int and Real hold a value just for the
// kinds of the same name; Text of a Str token is the decoded value, without quotes.
struct TToken {
    TTok Kind = TTok::End;
    QString Text;  // identifier as written, symbol, or the value of a string
    QString Lower; // identifiers in lower case
    bool Reserved = false;
    int64_t Int = 0;
    double Real = 0;
    int Line = 1;
    int Column = 1;
};

// Words that cannot serve as identifiers. The lookup is made with the lower-case spelling, so
// entries here have to be lower case. Words such as exit, break, forward, out and create are left
// out on purpose: the parser compares them by name where they matter and they stay usable as
// identifiers elsewhere.
const QSet<QString>& ReservedWords()
{
    static const QSet<QString> words = {
        QStringLiteral("and"), QStringLiteral("array"), QStringLiteral("begin"), QStringLiteral("case"),
        QStringLiteral("const"), QStringLiteral("div"), QStringLiteral("do"), QStringLiteral("downto"),
        QStringLiteral("else"), QStringLiteral("end"), QStringLiteral("for"), QStringLiteral("function"),
        QStringLiteral("if"), QStringLiteral("implementation"), QStringLiteral("interface"), QStringLiteral("mod"),
        QStringLiteral("nil"), QStringLiteral("not"), QStringLiteral("of"), QStringLiteral("or"),
        QStringLiteral("procedure"), QStringLiteral("program"), QStringLiteral("repeat"), QStringLiteral("string"),
        QStringLiteral("then"), QStringLiteral("to"), QStringLiteral("type"), QStringLiteral("unit"),
        QStringLiteral("until"), QStringLiteral("uses"), QStringLiteral("var"), QStringLiteral("while"),
        QStringLiteral("xor"),
        // Pascal that scripts cannot use; reserved so the message says so.
        QStringLiteral("try"), QStringLiteral("except"), QStringLiteral("finally"), QStringLiteral("raise"),
        QStringLiteral("with"), QStringLiteral("record"), QStringLiteral("class"), QStringLiteral("goto"),
        QStringLiteral("label"), QStringLiteral("in"), QStringLiteral("shl"), QStringLiteral("shr"),
        QStringLiteral("as"), QStringLiteral("is"), QStringLiteral("set"), QStringLiteral("file"),
        QStringLiteral("object"), QStringLiteral("inherited"), QStringLiteral("asm"),
        QStringLiteral("initialization"), QStringLiteral("finalization")};
    return words;
}

// Words answered with the "not supported" message. An entry must be in ReservedWords too, because
// ParseStatement and ParseFactor test for a plain identifier first and would take an unreserved
// word as a name. The words in and set are reserved but absent here, since ParseExpr and ParseType
// do read them.
const QSet<QString>& UnsupportedWords()
{
    static const QSet<QString> words = {QStringLiteral("try"), QStringLiteral("except"), QStringLiteral("finally"),
        QStringLiteral("raise"), QStringLiteral("with"), QStringLiteral("record"), QStringLiteral("class"),
        QStringLiteral("goto"), QStringLiteral("label"), QStringLiteral("shl"),
        QStringLiteral("shr"), QStringLiteral("as"), QStringLiteral("is"),
        QStringLiteral("file"), QStringLiteral("object"), QStringLiteral("inherited"), QStringLiteral("asm"),
        QStringLiteral("initialization"), QStringLiteral("finalization")};
    return words;
}

// The units every script may name; their routines are built in.
const QSet<QString>& StandardUnits()
{
    // UseUnit tests these names before it looks at the supplied units, so a supplied unit called
    // Math is not compiled: the clause is accepted and adds nothing to the module's Uses.
    static const QSet<QString> units = {QStringLiteral("db"), QStringLiteral("dateutils"), QStringLiteral("math"),
        QStringLiteral("classes"), QStringLiteral("sysutils"), QStringLiteral("strutils")};
    return units;
}

// Turns a text into tokens on demand, with no token list kept. The whole state is the text, its
// name and three position fields, so a copy of the lexer is an independent look-ahead, which is
// what Peek relies on. QString shares its data, so such a copy does not duplicate the text.
class TLexer {
public:
    TLexer(const QString& text, const QString& sourceName)
        : FText(text)
        , FSourceName(sourceName)
    {
    }

    // Skips blanks and comments, notes the position, then chooses by the first character. At the
    // end of the text it returns an End token, and does so again on further calls, so the parser
    // can ask past the end without harm.
    TToken Next()
    {
        SkipBlanks();
        TToken t;
        // The position is taken after the blanks are skipped and before the token is read, so
        // messages point at the token's first character.
        t.Line = FLine;
        t.Column = Column();
        if (FPos >= FText.size())
            return t;
        const QChar c = FText[FPos];
        if (c.isLetter() || c == u'_') {
            const qsizetype start = FPos;
            // Letters and digits are tested by Unicode class, so identifiers are not limited to
            // ASCII. The spelling is kept in Text for messages, while comparisons and symbol
            // tables use Lower, which makes names case-insensitive.
            while (FPos < FText.size() && (FText[FPos].isLetterOrNumber() || FText[FPos] == u'_'))
                ++FPos;
            t.Kind = TTok::Ident;
            t.Text = FText.mid(start, FPos - start);
            t.Lower = t.Text.toLower();
            t.Reserved = ReservedWords().contains(t.Lower);
            return t;
        }
        if (c.isDigit())
            return Number(t);
        if (c == u'$') {
            ++FPos;
            const qsizetype start = FPos;
            while (FPos < FText.size() && isxdigit(FText[FPos].toLatin1()))
                ++FPos;
            bool ok = false;
            t.Kind = TTok::Int;
            // $FF gives 255. A lone $ leaves an empty text, which fails to convert, and so does a
            // value that does not fit in a signed 64-bit integer; both end in the error below.
            t.Int = FText.mid(start, FPos - start).toLongLong(&ok, 16);
            if (!ok)
                Error(t, QStringLiteral("Invalid hexadecimal number"));
            return t;
        }
        if (c == u'\'' || c == u'#')
            return String(t);
        static const char* const two[] = {":=", "<=", ">=", "<>", ".."};
        // Two-character symbols are tried before the single ones. In the other order <= would come
        // out as < and then =, and 1..5 would lose its range sign to two dots.
        for (const char* s : two)
            if (FText.mid(FPos, 2) == QLatin1String(s)) {
                t.Kind = TTok::Sym;
                t.Text = QLatin1String(s);
                FPos += 2;
                return t;
            }
        if (QStringLiteral(";:,.()[]+-*/=<>^@").contains(c)) {
            t.Kind = TTok::Sym;
            t.Text = QString(c);
            ++FPos;
            return t;
        }
        Error(t, QStringLiteral("Illegal character '%1' ($%2)").arg(c).arg(c.unicode(), 0, 16));
    }

private:
    // Columns count from 1: FLineStart is the index of the line's first character, so a token at
    // that index is in column 1. A tab counts as one column.
    int Column() const { return int(FPos - FLineStart) + 1; }

    [[noreturn]] void Error(const TToken& at, const QString& message) const
    {
        throw EScriptError(FSourceName, at.Line, at.Column, message);
    }

    // Takes the index of the first character after the line break. FLine and FLineStart must
    // change together, or columns would be measured from the wrong line.
    void NewLine(qsizetype afterPos)
    {
        ++FLine;
        FLineStart = afterPos;
    }

    // Loops until something that is neither blank nor comment turns up, so any mix of spaces, line
    // breaks and the three comment forms is passed over in one call. A // comment stops in front
    // of the line break, which the next turn then counts.
    void SkipBlanks()
    {
        while (FPos < FText.size()) {
            const QChar c = FText[FPos];
            if (c == u'\n') {
                ++FPos;
                NewLine(FPos);
            } else if (c.isSpace()) {
                ++FPos;
            } else if (c == u'{') {
                SkipComment(1, u"}");
            } else if (c == u'(' && FPos + 1 < FText.size() && FText[FPos + 1] == u'*') {
                SkipComment(2, u"*)");
            } else if (c == u'/' && FPos + 1 < FText.size() && FText[FPos + 1] == u'/') {
                while (FPos < FText.size() && FText[FPos] != u'\n')
                    ++FPos;
            } else {
                return;
            }
        }
    }

    // Comments do not nest: the first closing mark ends the comment, whatever was opened inside
    // it. The two bracket forms do not close each other either, since just the mark that belongs
    // to the opening is looked for.
    void SkipComment(int openLength, QStringView close)
    {
        // The opening position is saved because an unterminated comment is noticed at the end of
        // the text, where the current line would not help to find it.
        TToken at;
        at.Line = FLine;
        at.Column = Column();
        FPos += openLength;
        while (FPos < FText.size()) {
            if (QStringView(FText).mid(FPos).startsWith(close)) {
                FPos += close.size();
                return;
            }
            // FPos still stands on the line break here and is advanced below, hence the + 1 for
            // the start of the new line.
            if (FText[FPos] == u'\n')
                NewLine(FPos + 1);
            ++FPos;
        }
        Error(at, QStringLiteral("Unterminated comment"));
    }

    // Reads an unsigned decimal number; a sign is a token of its own and is handled in ParseSimple
    // and ParseFactor. The token stays Int unless a fraction or an exponent is found: 10 is Int,
    // while 1.5 and 1e3 are Real.
    TToken Number(TToken t)
    {
        const qsizetype start = FPos;
        auto digits = [&] {
            while (FPos < FText.size() && FText[FPos].isDigit())
                ++FPos;
        };
        digits();
        bool real = false;
        // The dot belongs to the number just when a digit follows it. That keeps ranges intact:
        // 1..5 is read as Int 1, the symbol .. and Int 5.
        if (FPos + 1 < FText.size() && FText[FPos] == u'.' && FText[FPos + 1].isDigit()) {
            real = true;
            ++FPos;
            digits();
        }
        if (FPos < FText.size() && (FText[FPos] == u'e' || FText[FPos] == u'E')) {
            qsizetype p = FPos + 1;
            if (p < FText.size() && (FText[p] == u'+' || FText[p] == u'-'))
                ++p;
            // The exponent is taken just when a digit follows the e and its optional sign. Until
            // then p moves and FPos does not, so 2e yields Int 2 and leaves e to be read as an
            // identifier.
            if (p < FText.size() && FText[p].isDigit()) {
                real = true;
                FPos = p;
                digits();
            }
        }
        const QString text = FText.mid(start, FPos - start);
        bool ok = false;
        if (real) {
            t.Kind = TTok::Real;
            t.Real = text.toDouble(&ok);
            if (!ok || !std::isfinite(t.Real))
                Error(t, QStringLiteral("Invalid number '%1'").arg(text));
        } else {
            t.Kind = TTok::Int;
            // The largest value accepted is 9223372036854775807; a longer constant is reported and
            // not wrapped.
            t.Int = text.toLongLong(&ok);
            if (!ok)
                Error(t, QStringLiteral("Integer constant too large: %1").arg(text));
        }
        return t;
    }

    // Joins quoted pieces and character codes that touch each other into one token:
    // 'It''s'#13#10'x' becomes It's, a carriage return, a line feed and x. A blank between the
    // pieces ends the token.
    TToken String(TToken t)
    {
        t.Kind = TTok::Str;
        while (FPos < FText.size()) {
            if (FText[FPos] == u'\'') {
                ++FPos;
                for (;;) {
                    // A quoted piece has to close on its own line. Stopping at the line break
                    // reports a missing quote where the string began, before it can swallow the
                    // lines that follow.
                    if (FPos >= FText.size() || FText[FPos] == u'\n')
                        Error(t, QStringLiteral("Unterminated string"));
                    if (FText[FPos] == u'\'') {
                        // A doubled quote stands for one quote character and does not close the
                        // string, so '''' is a text of a single quote.
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                            t.Text += u'\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    t.Text += FText[FPos++];
                }
            } else if (FText[FPos] == u'#') {
                ++FPos;
                // The code is decimal, or hexadecimal after a $, so #65 and #$41 both give the
                // letter A.
                const bool hex = FPos < FText.size() && FText[FPos] == u'$';
                if (hex)
                    ++FPos;
                const qsizetype start = FPos;
                while (FPos < FText.size() && (hex ? isxdigit(FText[FPos].toLatin1()) : FText[FPos].isDigit()))
                    ++FPos;
                bool ok = false;
                const uint code = FText.mid(start, FPos - start).toUInt(&ok, hex ? 16 : 10);
                // A QChar holds one UTF-16 unit, so codes above 65535 do not fit. A # with no
                // digits fails to convert and is refused here as well.
                if (!ok || code > 0xFFFF)
                    Error(t, QStringLiteral("Invalid character code"));
                t.Text += QChar(char16_t(code));
            } else {
                break;
            }
        }
        return t;
    }

    QString FText;
    QString FSourceName;
    qsizetype FPos = 0;
    // Index of the first character of the current line; Column is measured from it.
    qsizetype FLineStart = 0;
    int FLine = 1;
};

// ---- The compiler ----

class TCompiler;

// Compiles one text: the script itself or one of its units.
class TModuleCompiler {
public:
    // The module must already exist in the program, as made by TCompiler::NewModule. Use one
    // object for one text: call CompileScript or CompileUnit once after construction.
    TModuleCompiler(TCompiler& owner, const QString& text, int module);
    void CompileScript();
    void CompileUnit();

private:
    // -- tokens
    void Advance() { FTok = FLex.Next(); }
    // Reads one token ahead with a copy of the lexer, so neither FTok nor the reading position
    // changes. The text is scanned afresh on each call, and a lexical error in that token is
    // thrown from here.
    TToken Peek() const
    {
        TLexer copy = FLex;
        return copy.Next();
    }
    // Matches reserved words, so kw has to be in ReservedWords and in lower case. Unreserved words
    // with a special meaning are compared through FTok.Lower where they are used.
    bool IsKw(const char* kw) const { return FTok.Kind == TTok::Ident && FTok.Reserved && FTok.Lower == QLatin1String(kw); }
    bool IsSym(const char* s) const { return FTok.Kind == TTok::Sym && FTok.Text == QLatin1String(s); }
    static bool IsSym(const TToken& t, const char* s) { return t.Kind == TTok::Sym && t.Text == QLatin1String(s); }
    QString Describe(const TToken& t) const;
    [[noreturn]] void Error(const TToken& at, const QString& message) const;
    [[noreturn]] void Error(const TPos& at, const QString& message) const;
    [[noreturn]] void Expected(const QString& what) const
    {
        Error(FTok, QStringLiteral("%1 expected but %2 found").arg(what, Describe(FTok)));
    }
    // Checks the current token and steps past it. Where the parser must not read beyond the token,
    // as with the dot after the final end, the callers use IsSym and Expected instead.
    void ExpectKw(const char* kw)
    {
        if (!IsKw(kw))
            Expected(QStringLiteral("'%1'").arg(QLatin1String(kw)));
        Advance();
    }
    void ExpectSym(const char* s)
    {
        if (!IsSym(s))
            Expected(QStringLiteral("'%1'").arg(QLatin1String(s)));
        Advance();
    }
    TToken ExpectIdent();
    // A position carries the index of its text in SourceNames, so a node can still be traced to
    // the right script or unit once the modules are together in one program.
    TPos PosOf(const TToken& t) const { return TPos{t.Line, t.Column, FSource}; }

    // -- declarations
    void ParseUses();
    void ParseDeclarations(bool interfacePart);
    void ParseConstSection();
    void ParseVarSection();
    void ParseTypeSection();
    void ParseRoutine(bool isFunction, bool headerOnly);
    const TType* ParseType();
    const TType* NewArrayType(const TType* element, bool dynamic, int64_t low, int64_t high);
    TScriptValue ParseConstValue(const TType* type, const TPos& pos);
    void Declare(const TToken& name, TSymbol symbol);
    std::optional<TSymbol> Lookup(const QString& lower) const;
    void CheckForwards() const;

    // -- statements
    TStmtPtr ParseStatement();
    std::unique_ptr<TCompoundStmt> ParseCompound();
    std::vector<TStmtPtr> ParseStatementList();
    TStmtPtr ParseIf();
    TStmtPtr ParseCase();
    TStmtPtr ParseWhile();
    TStmtPtr ParseRepeat();
    TStmtPtr ParseFor();
    TStmtPtr ParseAssignOrCall();
    void CheckCondition(const TExpr& e) const;

    // -- expressions
    TExprPtr ParseExpr();
    TExprPtr ParseSimple();
    TExprPtr ParseTerm();
    TExprPtr ParseFactor();
    TExprPtr ParseDesignator(bool statement);
    TExprPtr ParseMember(TExprPtr object);
    TExprPtr ParseCall(const TRoutine& routine, const TPos& pos);
    TExprPtr ParseBuiltin(const TBuiltinInfo& info, const TPos& pos);
    std::vector<TExprPtr> ParseArgs();
    TExprPtr MakeBinary(TOp op, TExprPtr a, TExprPtr b, const TPos& pos);
    TExprPtr MakeUnary(TOp op, TExprPtr a, const TPos& pos);
    TExprPtr ParseBrackets(const TPos& pos);
    TExprPtr MakeSet(std::vector<TSetCtorExpr::TItem> items, const TPos& pos);
    TExprPtr ToSetExpr(TExprPtr e);
    TExprPtr MakeIn(TExprPtr element, TExprPtr set, const TPos& pos);
    // An expression for a place of type to: a bracketed list becomes a set
    // where a set is expected; then the types must be assignable.
    TExprPtr Coerce(TExprPtr e, const TType* to, const TPos& pos);
    const TType* SetTypeOf(const TType* element, const TPos& pos) const;
    TExprPtr ParseConstExpr();
    int64_t ConstInt();
    void CheckAssign(const TType* from, const TType* to, const TPos& pos) const;
    void CheckValue(const TExpr& e) const;
    void SetHeight(TExpr& e, std::initializer_list<const TExpr*> children) const;
    void SetHeight(TExpr& e, const std::vector<TExprPtr>& children) const;

    // Parsing recurses as deep as the script nests: bounded, and kept within
    // the thread's stack (a worker thread's may be small).
    struct TDepth {
        TModuleCompiler& C;
        explicit TDepth(TModuleCompiler& c) : C(c)
        {
            ++C.FDepth;
            // Nested statements, expressions and factors all count here. One pair of parentheses
            // costs two levels, ParseExpr and ParseFactor, so roughly 100 nested pairs reach the
            // limit of 200. The second test compares the current frame's address with a floor, on
            // a stack that grows downwards. It also covers units compiled inside one another,
            // whose FDepth counters each start at 0.
            if (C.FDepth > 200 || reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)) < C.FStackFloor) {
                // The constructor is about to throw, so the destructor will not run for this
                // object; the count has to be put back here.
                --C.FDepth;
                C.Error(C.FTok, QStringLiteral("Nesting too deep"));
            }
        }
        ~TDepth() { --C.FDepth; }
    };

    TCompiler& FOwner;
    TProgramData& FProgram;
    // Stays valid while used units are compiled and add modules, because the program holds its
    // modules through unique_ptr and growth of the list does not move them.
    TModule& FModule;
    int FModuleIndex;
    int FSource;
    QString FSourceName;
    TLexer FLex;
    TToken FTok;
    // Null outside a routine's body. Besides giving access to the routine, it selects the scope:
    // Declare, Lookup and ParseVarSection work on locals while it is set and on the module
    // otherwise.
    TRoutine* FRoutine = nullptr;       // the routine being compiled
    QHash<QString, TSymbol> FLocals;    // its parameters, Result and locals
    // Number of loops around the current statement; break and continue need it above 0. Routines
    // cannot be nested or sit inside a loop, so it is 0 when a body begins.
    int FLoops = 0;
    int FDepth = 0;
    std::uintptr_t FStackFloor = ScriptStackFloor();
};

// What the modules of one compilation share: the program being built, the supplied units, the
// host's names and the state of each unit. Units are compiled on demand from UseUnit, which
// recurses through a new TModuleCompiler and its own uses clause.
class TCompiler {
public:
    TCompiler(TProgramData& program, const std::map<QString, QString>& units)
        : Program(program)
    {
        // Keyed by the lower-case name, with the given spelling kept for messages. If two names
        // differ just in case, the later one replaces the earlier.
        for (const auto& [name, text] : units)
            Units.insert(name.toLower(), {name, text});
        for (size_t i = 0; i < program.Host.size(); ++i)
            HostIndex.insert(program.Host[i].Name.toLower(), int(i));
    }

    // A new module for a text; compiled by the caller.
    int NewModule(const QString& name)
    {
        // The module's Source is the index its name is about to get, so it has to be read before
        // the name is added. The returned index identifies the module in Uses, RunOrder and the
        // symbols of global variables.
        auto m = std::make_unique<TModule>();
        m->Name = name;
        m->Source = int(Program.SourceNames.size());
        Program.SourceNames.push_back(name);
        Program.Modules.push_back(std::move(m));
        return int(Program.Modules.size()) - 1;
    }

    // The module of a unit named in a uses clause, compiling it on first use;
    // -1 for a standard unit.
    int UseUnit(const QString& lower, const QString& asWritten, const std::function<void(const QString&)>& fail)
    {
        if (StandardUnits().contains(lower))
            return -1;
        // A unit named by several modules is compiled once and shared, so there is one set of its
        // globals and one entry in RunOrder.
        if (auto it = Compiled.find(lower); it != Compiled.end())
            return *it;
        // If A uses B and B uses A, the request for A arrives while A is still being compiled: it
        // is in Compiling and not yet in Compiled. Without this test the two would compile each
        // other without end.
        if (Compiling.contains(lower))
            fail(QStringLiteral("Circular unit reference to '%1'").arg(asWritten));
        auto unit = Units.find(lower);
        // The code below relies on fail not returning: unit would be the end iterator when
        // unit->first is read. ParseUses passes a function that throws at the unit's name.
        if (unit == Units.end())
            fail(QStringLiteral("Unit '%1' not found").arg(asWritten));
        Compiling.insert(lower);
        const int m = NewModule(unit->first);
        TModuleCompiler(*this, unit->second, m).CompileUnit();
        // Reached when the unit compiled without an error. An error leaves through an exception
        // that ends the whole compilation, so the name left in Compiling does no harm then.
        Compiling.remove(lower);
        Compiled.insert(lower, m);
        return m;
    }

    TProgramData& Program;
    // Lower-case unit name to the name as supplied and the text.
    QHash<QString, std::pair<QString, QString>> Units;
    QHash<QString, int> HostIndex;
    QHash<QString, int> Compiled;
    QSet<QString> Compiling;
};

// The initialisers depend on one another: FSource gives FSourceName, and FLex needs that name.
// Members are initialised in the order of their declaration, so that order in the class must be
// kept.
TModuleCompiler::TModuleCompiler(TCompiler& owner, const QString& text, int module)
    : FOwner(owner)
    , FProgram(owner.Program)
    , FModule(*owner.Program.Modules[size_t(module)])
    , FModuleIndex(module)
    , FSource(owner.Program.Modules[size_t(module)]->Source)
    , FSourceName(owner.Program.SourceNames[size_t(FSource)])
    , FLex(text, FSourceName)
{
    // Reads the first token, because the parser expects FTok to hold the next unread token. A
    // lexical error at the start of the text is therefore thrown from the constructor.
    Advance();
}

QString TModuleCompiler::Describe(const TToken& t) const
{
    switch (t.Kind) {
    case TTok::End: return QStringLiteral("end of script");
    case TTok::Str: return QStringLiteral("string constant");
    case TTok::Int:
    case TTok::Real: return QStringLiteral("number");
    default: return QStringLiteral("'%1'").arg(t.Text);
    }
}

void TModuleCompiler::Error(const TToken& at, const QString& message) const
{
    throw EScriptError(FSourceName, at.Line, at.Column, message);
}

void TModuleCompiler::Error(const TPos& at, const QString& message) const
{
    throw EScriptError(FSourceName, at.Line, at.Column, message);
}

// Returns a copy, since Advance overwrites FTok. Reserved words are refused, so a variable cannot
// be called end or set.
TToken TModuleCompiler::ExpectIdent()
{
    if (FTok.Kind != TTok::Ident || FTok.Reserved)
        Expected(QStringLiteral("Identifier"));
    TToken t = FTok;
    Advance();
    return t;
}

// ---- Programs and units ----

void TModuleCompiler::CompileScript()
{
    // The program header is optional, and its name is read and dropped.
    if (IsKw("program")) {
        Advance();
        ExpectIdent();
        ExpectSym(";");
    }
    if (IsKw("uses"))
        ParseUses();
    ParseDeclarations(false);
    if (!IsKw("begin"))
        Expected(QStringLiteral("'begin'"));
    // The main block becomes the module's Init, the same place where a unit keeps its
    // initialisation block.
    FModule.Init = ParseCompound();
    // The script ends here: whatever follows "end." (a generator's stamp) is not read.
    if (!IsSym("."))
        Expected(QStringLiteral("'.'"));
    CheckForwards();
    // Used units entered RunOrder while the uses clause was read, so the script comes after them.
    FProgram.RunOrder.push_back(FModuleIndex);
}

// Accepts a complete unit with interface and implementation as well as a bare list of
// declarations. The unit header makes the difference: with it, the first part holds routine
// headers whose bodies follow after implementation; without it, routines are written in full
// straight away.
void TModuleCompiler::CompileUnit()
{
    bool header = false;
    if (IsKw("unit")) {
        Advance();
        ExpectIdent();
        ExpectSym(";");
        header = true;
    }
    if (header && IsKw("interface"))
        Advance();
    if (IsKw("uses"))
        ParseUses();
    ParseDeclarations(header);
    if (IsKw("implementation")) {
        Advance();
        if (IsKw("uses"))
            ParseUses();
        ParseDeclarations(false);
    }
    // Three endings are possible: a begin block that becomes the unit's initialisation, a plain
    // end with a dot, or the end of the text. Anything else is something that ParseDeclarations
    // could not start on.
    if (IsKw("begin")) {
        FModule.Init = ParseCompound();
        if (!IsSym("."))
            Expected(QStringLiteral("'.'"));
    } else if (IsKw("end")) {
        Advance();
        if (!IsSym("."))
            Expected(QStringLiteral("'.'"));
    } else if (FTok.Kind != TTok::End) {
        Expected(QStringLiteral("Declaration"));
    }
    CheckForwards();
    // Entered after the units it uses, which gives dependencies first. If the script uses A, A
    // uses B and C, and B uses C, the order is C, B, A and then the script.
    FProgram.RunOrder.push_back(FModuleIndex);
}

void TModuleCompiler::ParseUses()
{
    Advance();
    for (;;) {
        const TToken name = ExpectIdent();
        // The unit is compiled right here, in the middle of this module, so its symbols are ready
        // before the next declaration is read. Failures are reported at the unit's name in this
        // text.
        const int m = FOwner.UseUnit(name.Lower, name.Text, [&](const QString& message) { Error(name, message); });
        // Standard units come back as -1 and are not recorded, because their routines are found by
        // FindBuiltin and not in a module.
        if (m >= 0)
            FModule.Uses.push_back(m);
        if (!IsSym(","))
            break;
        Advance();
    }
    ExpectSym(";");
}

// Reads sections in whatever order they come and stops at the first token that starts none. That
// token is not judged here; the caller decides whether begin, implementation or the end is in
// place.
void TModuleCompiler::ParseDeclarations(bool interfacePart)
{
    for (;;) {
        if (IsKw("const"))
            ParseConstSection();
        else if (IsKw("var"))
            ParseVarSection();
        else if (IsKw("type"))
            ParseTypeSection();
        else if (IsKw("procedure") || IsKw("function"))
            ParseRoutine(IsKw("function"), interfacePart);
        else if (FTok.Kind == TTok::Ident && UnsupportedWords().contains(FTok.Lower))
            Error(FTok, QStringLiteral("'%1' is not supported in scripts").arg(FTok.Text));
        else
            return;
    }
}

// Duplicates are checked within one scope, so a local may hide a global, a unit's symbol or a
// built-in. Names must be declared in lower case form through the token, as Lookup searches by
// Lower.
void TModuleCompiler::Declare(const TToken& name, TSymbol symbol)
{
    QHash<QString, TSymbol>& scope = FRoutine ? FLocals : FModule.Symbols;
    if (scope.contains(name.Lower))
        Error(name, QStringLiteral("Identifier redeclared: '%1'").arg(name.Text));
    scope.insert(name.Lower, std::move(symbol));
}

// Searches from the nearest scope outwards: locals, this module, the used units, the host's names,
// then standard types. An empty result is no error yet, as ParseDesignator goes on to true, false
// and the built-ins. A script can therefore redefine a built-in name, and changing this order
// changes what existing scripts mean.
std::optional<TSymbol> TModuleCompiler::Lookup(const QString& lower) const
{
    if (FRoutine)
        if (auto it = FLocals.find(lower); it != FLocals.end())
            return *it;
    if (auto it = FModule.Symbols.find(lower); it != FModule.Symbols.end())
        return *it;
    // Backwards, so if two used units declare the same name, the one listed last wins. Just the
    // units named by this module are searched; the units those use in turn are not.
    for (auto u = FModule.Uses.rbegin(); u != FModule.Uses.rend(); ++u) {
        const TModule& unit = *FProgram.Modules[size_t(*u)];
        if (auto it = unit.Symbols.find(lower); it != unit.Symbols.end())
            return *it;
    }
    if (auto it = FOwner.HostIndex.find(lower); it != FOwner.HostIndex.end()) {
        TSymbol s;
        s.Kind = TSymbol::TKind::Host;
        s.Slot = *it;
        // A host name is a dataset, with members known to the compiler, or a Variant, whose use is
        // left open until the script runs.
        s.Type = FProgram.Host[size_t(*it)].IsDataset ? &Types::Dataset : &Types::Variant;
        return s;
    }
    if (const TType* t = FindStandardType(lower)) {
        TSymbol s;
        s.Kind = TSymbol::TKind::Type;
        s.Type = t;
        return s;
    }
    return std::nullopt;
}

void TModuleCompiler::CheckForwards() const
{
    // A header without a body is reported at the header. This has to wait until the module is
    // completely read, since a body may come anywhere after its header.
    for (const TSymbol& s : FModule.Symbols)
        if (s.Kind == TSymbol::TKind::Routine && !s.Routine->Defined)
            Error(s.Routine->Pos, QStringLiteral("Unsatisfied forward declaration: '%1'").arg(s.Routine->Name));
}

// Makes a new type on each call and does not look for an equal one. Two variables declared
// separately as array of Integer thus have different types, which matters for var parameters in
// ParseCall. To share a type, a script names it in a type section.
const TType* TModuleCompiler::NewArrayType(const TType* element, bool dynamic, int64_t low, int64_t high)
{
    TType t;
    t.Kind = TK::Array;
    t.Element = element;
    t.Dynamic = dynamic;
    t.Low = low;
    t.High = high;
    t.Name = dynamic ? QStringLiteral("array of %1").arg(element->Name)
                     : QStringLiteral("array[%1..%2] of %3").arg(low).arg(high).arg(element->Name);
    FProgram.Types.push_back(std::move(t));
    // Symbols, nodes and other types keep this address, so the container must leave its elements
    // in place when it grows.
    return &FProgram.Types.back();
}

const TType* TModuleCompiler::ParseType()
{
    if (IsKw("string")) {
        Advance();
        return &Types::String;
    }
    if (IsKw("array")) {
        const TToken at = FTok;
        Advance();
        bool dynamic = true;
        // These are the bounds of a dynamic array, an empty range from 0 to -1.
        int64_t low = 0, high = -1;
        if (IsSym("[")) {
            Advance();
            low = ConstInt();
            ExpectSym("..");
            const TPos highPos = PosOf(FTok);
            high = ConstInt();
            ExpectSym("]");
            if (high < low)
                Error(highPos, QStringLiteral("The upper bound is below the lower bound"));
            // The count is high - low + 1, so the limit is one million elements: 0..999999 is
            // accepted and 0..1000000 is refused.
            if (high - low >= 1'000'000)
                Error(at, QStringLiteral("Array too large"));
            dynamic = false;
        }
        ExpectKw("of");
        // The element type is parsed first, so an array of arrays is built from the inside out:
        // array[1..2] of array of Integer creates the inner type and then the outer one.
        return NewArrayType(ParseType(), dynamic, low, high);
    }
    if (IsKw("set")) {
        // set of Char, set of Byte, set of 1..31, set of 'A'..'Z'
        Advance();
        ExpectKw("of");
        const TPos at = PosOf(FTok);
        if (FTok.Kind == TTok::Ident && !FTok.Reserved) {
            // After "set of" an identifier may be a type or a constant that begins a range. The
            // lookup tells them apart: a type is parsed as such, and a constant falls through to
            // the range below.
            if (auto sym = Lookup(FTok.Lower); sym && sym->Kind == TSymbol::TKind::Type)
                return SetTypeOf(ParseType(), at);
        }
        TExprPtr lo = ParseConstExpr();
        ExpectSym("..");
        TExprPtr hi = ParseConstExpr();
        // The bounds serve to find the kind of element, and the result is one of the shared set
        // types. 'A' and 'Z' are String literals that both lead to the Char set, while 1..'Z'
        // gives two different elements and is refused.
        const TType* element = SetTypeOf(lo->Type, at)->Element;
        if (SetTypeOf(hi->Type, at)->Element != element)
            Error(hi->Pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(lo->Type->Name, hi->Type->Name));
        return SetTypeOf(element, at);
    }
    const TToken name = ExpectIdent();
    auto s = Lookup(name.Lower);
    if (!s || s->Kind != TSymbol::TKind::Type)
        Error(name, QStringLiteral("Unknown type '%1'").arg(name.Text));
    return s->Type;
}

// There is no separate evaluator for constants: named constants become literals in
// ParseDesignator, and MakeUnary, MakeBinary, MakeSet and MakeIn fold literals as they go. So 2 *
// 3 + 1 has already become the literal 7 here. The callers cast the result to TLiteral, which
// rests on the IsConstant test.
TExprPtr TModuleCompiler::ParseConstExpr()
{
    const TToken at = FTok;
    TExprPtr e = ParseExpr();
    if (dynamic_cast<const TArrayCtorExpr*>(e.get())) // a constant in brackets is a set
        e = ToSetExpr(std::move(e));
    if (!e->IsConstant())
        Error(at, QStringLiteral("Constant expression expected"));
    return e;
}

int64_t TModuleCompiler::ConstInt()
{
    const TToken at = FTok;
    TExprPtr e = ParseConstExpr();
    if (e->Type->Kind != TK::Integer)
        Error(at, QStringLiteral("Integer constant expected"));
    // The type test above ensures that the value holds an int64_t, so the pointer from Get can be
    // dereferenced.
    return *static_cast<const TLiteral&>(*e).Value.Get<int64_t>();
}

// Reads a value for a typed constant or an initialised global. Arrays are read recursively, one
// parenthesised list for each dimension: array[1..2] of array[1..2] of Integer takes ((1, 2), (3,
// 4)).
TScriptValue TModuleCompiler::ParseConstValue(const TType* type, const TPos& pos)
{
    if (type->Kind == TK::Array) {
        if (type->Dynamic)
            Error(pos, QStringLiteral("A constant array needs bounds"));
        ExpectSym("(");
        auto a = std::make_shared<TScriptArray>();
        a->Low = type->Low;
        for (;;) {
            const TPos at = PosOf(FTok);
            a->Items.push_back(ParseConstValue(type->Element, at));
            if (!IsSym(","))
                break;
            Advance();
        }
        ExpectSym(")");
        // The list must fill the array exactly: array[1..3] needs 3 - 1 + 1 = 3 values, neither
        // fewer nor more.
        if (int64_t(a->Items.size()) != type->High - type->Low + 1)
            Error(pos, QStringLiteral("Number of elements (%1) differs from declaration (%2)")
                           .arg(a->Items.size())
                           .arg(type->High - type->Low + 1));
        return TScriptValue(a);
    }
    TExprPtr e = ParseConstExpr();
    CheckAssign(e->Type, type, pos);
    try {
        // The value is converted to the declared type now, so the symbol holds it in its final
        // form. Conversion is run-time code and reports through ERunError, which is turned into a
        // compile error here.
        return Convert(static_cast<const TLiteral&>(*e).Value, type, pos, nullptr);
    } catch (const ERunError& err) {
        Error(err.Pos, err.Message);
    }
}

void TModuleCompiler::ParseConstSection()
{
    Advance();
    while (FTok.Kind == TTok::Ident && !FTok.Reserved) {
        const TToken name = ExpectIdent();
        TSymbol s;
        s.Kind = TSymbol::TKind::Const;
        if (IsSym(":")) {
            Advance();
            s.Type = ParseType();
            // With a type the value may also be an array list; without one, in the branch below,
            // the type is taken from the expression itself.
            ExpectSym("=");
            s.Value = ParseConstValue(s.Type, PosOf(FTok));
        } else {
            ExpectSym("=");
            TExprPtr e = ParseConstExpr();
            s.Type = e->Type;
            s.Value = static_cast<const TLiteral&>(*e).Value;
        }
        ExpectSym(";");
        // Declared after its value has been parsed, so in const A = A the right side means an
        // outer A, not the constant being defined.
        Declare(name, std::move(s));
    }
}

void TModuleCompiler::ParseVarSection()
{
    Advance();
    // The section has no end mark: it goes on as long as the next token can be a name, and a
    // reserved word such as begin or const closes it.
    while (FTok.Kind == TTok::Ident && !FTok.Reserved) {
        std::vector<TToken> names{ExpectIdent()};
        while (IsSym(",")) {
            Advance();
            names.push_back(ExpectIdent());
        }
        ExpectSym(":");
        const TType* type = ParseType();
        std::optional<TScriptValue> init;
        if (IsSym("=")) {
            // The names in a list share one declaration, so a value would be ambiguous for several
            // of them. Locals cannot have one either; GlobalInits belongs to the module.
            if (FRoutine || names.size() > 1)
                Error(FTok, QStringLiteral("Only a single global variable can have an initial value"));
            Advance();
            init = ParseConstValue(type, PosOf(FTok));
        }
        ExpectSym(";");
        for (const TToken& name : names) {
            TSymbol s;
            s.Type = type;
            if (FRoutine) {
                s.Kind = TSymbol::TKind::LocalVar;
                // A slot is the variable's index in LocalTypes. Parameters passed by value and
                // Result were added earlier by ParseRoutine, so the first local follows them.
                s.Slot = int(FRoutine->LocalTypes.size());
                FRoutine->LocalTypes.push_back(type);
                if (type->Kind == TK::Array && !type->Dynamic) {
                    // The elements of a fixed array are charged to the frame in advance:
                    // array[1..100] adds 100 elements and 100 times the size of a value. The slot
                    // for the array itself is added in ParseRoutine.
                    FRoutine->FrameBytes += (type->High - type->Low + 1) * int64_t(sizeof(TScriptValue));
                    FRoutine->FrameElements += type->High - type->Low + 1;
                }
            } else {
                s.Kind = TSymbol::TKind::GlobalVar;
                s.Module = FModuleIndex;
                s.Slot = int(FModule.GlobalTypes.size());
                FModule.GlobalTypes.push_back(type);
                // Pairs the slot with its value, because most globals have no initial value and
                // the list is not indexed by slot.
                if (init)
                    FModule.GlobalInits.emplace_back(s.Slot, *init);
            }
            Declare(name, std::move(s));
        }
    }
}

void TModuleCompiler::ParseTypeSection()
{
    Advance();
    while (FTok.Kind == TTok::Ident && !FTok.Reserved) {
        const TToken name = ExpectIdent();
        ExpectSym("=");
        TSymbol s;
        s.Kind = TSymbol::TKind::Type;
        // A name given to an existing type points to the same TType, so both names are
        // interchangeable, even for var parameters. The name is declared after the type is read
        // and cannot occur in its own definition.
        s.Type = ParseType();
        ExpectSym(";");
        Declare(name, std::move(s));
    }
}

// Reads the header, then finds or creates the routine, then reads the body unless just a header is
// wanted. A header comes from a unit's interface part or from the word forward. The routine object
// made for the header is the one the body completes, so calls compiled in between already point to
// it.
void TModuleCompiler::ParseRoutine(bool isFunction, bool headerOnly)
{
    if (FRoutine)
        Error(FTok, QStringLiteral("Nested routines are not supported"));
    Advance();
    const TToken name = ExpectIdent();
    std::vector<TParam> params;
    std::vector<TToken> paramNames;
    if (IsSym("(")) {
        Advance();
        while (!IsSym(")")) {
            TParam::TMode mode = TParam::TMode::Value;
            if (IsKw("var")) {
                mode = TParam::TMode::Var;
                Advance();
            } else if (IsKw("const")) {
                mode = TParam::TMode::Const;
                Advance();
            } else if (FTok.Kind == TTok::Ident && FTok.Lower == u"out" && Peek().Kind == TTok::Ident) {
                mode = TParam::TMode::Out;
                Advance();
            }
            std::vector<TToken> group{ExpectIdent()};
            while (IsSym(",")) {
                Advance();
                group.push_back(ExpectIdent());
            }
            ExpectSym(":");
            const TType* type = ParseType();
            for (const TToken& n : group) {
                TParam p;
                p.Name = n.Text;
                p.Type = type;
                p.Mode = mode;
                params.push_back(p);
                paramNames.push_back(n);
            }
            if (!IsSym(";"))
                break;
            Advance();
        }
        ExpectSym(")");
    }
    const TType* result = nullptr;
    if (isFunction) {
        ExpectSym(":");
        result = ParseType();
    }
    ExpectSym(";");
    if (FTok.Kind == TTok::Ident && FTok.Lower == u"forward") {
        Advance();
        ExpectSym(";");
        headerOnly = true;
    }

    TRoutine* routine = nullptr;
    // The search is limited to this module's own symbols and does not go through Lookup, so a
    // routine with the name of one from a used unit hides it and does not try to complete it.
    if (auto it = FModule.Symbols.find(name.Lower); it != FModule.Symbols.end()) {
        TRoutine* earlier = it->Kind == TSymbol::TKind::Routine ? it->Routine : nullptr;
        // An existing symbol is acceptable in one case: it is a routine still without a body, and
        // this is its body. Another kind of symbol, a second body or a repeated header is a
        // redeclaration.
        if (!earlier || earlier->Defined || headerOnly || earlier->Params.size() != params.size()
            || (earlier->Result == nullptr) != (result == nullptr))
            Error(name, QStringLiteral("Identifier redeclared: '%1'").arg(name.Text));
        routine = earlier;
    } else {
        // Held through unique_ptr, so the pointers in symbols and call nodes stay good as more
        // routines are added.
        FProgram.Routines.push_back(std::make_unique<TRoutine>());
        routine = FProgram.Routines.back().get();
        routine->Name = name.Text;
        routine->Pos = PosOf(name);
        routine->Params = params;
        routine->Result = result;
        TSymbol s;
        s.Kind = TSymbol::TKind::Routine;
        s.Routine = routine;
        s.Type = result ? result : &Types::Void;
        // FRoutine is still null here, so the name goes into the module's scope. It is declared
        // before the body is parsed, which lets the routine call itself.
        Declare(name, s);
    }
    // Defined stays false for a bare header, and CheckForwards reports it if no body follows.
    if (headerOnly)
        return;

    // The body: parameters, Result and locals in their own scope.
    FRoutine = routine;
    FLocals.clear();
    // The names written at the body are the ones it uses, so the parameters are taken from this
    // header. Their slots are filled in just below, in the routine's own copy.
    routine->Params = params;
    routine->LocalTypes.clear();
    routine->RefCount = 0;
    for (size_t i = 0; i < routine->Params.size(); ++i) {
        TParam& p = routine->Params[i];
        TSymbol s;
        s.Type = p.Type;
        // Parameters by reference are numbered apart from the values, which share their numbering
        // with the locals. For function F(a: Integer; var b: Integer; c: Integer), a gets local
        // slot 0, b reference slot 0 and c local slot 1; Result then takes local slot 2.
        if (p.ByRef()) {
            s.Kind = TSymbol::TKind::RefParam;
            p.Slot = s.Slot = routine->RefCount++;
        } else {
            s.Kind = TSymbol::TKind::LocalVar;
            s.ReadOnly = p.Mode == TParam::TMode::Const;
            p.Slot = s.Slot = int(routine->LocalTypes.size());
            routine->LocalTypes.push_back(p.Type);
        }
        Declare(paramNames[i], s);
    }
    if (result) {
        TSymbol s;
        s.Kind = TSymbol::TKind::LocalVar;
        s.Type = result;
        // Result is an ordinary local that comes after the parameters and before the declared
        // locals. It is also the target when the body assigns to the function's own name, see
        // ParseAssignOrCall.
        routine->ResultSlot = s.Slot = int(routine->LocalTypes.size());
        routine->LocalTypes.push_back(result);
        TToken r = name;
        r.Text = QStringLiteral("Result");
        r.Lower = QStringLiteral("result");
        // Goes through Declare like a written name, so a parameter or a local called Result is
        // refused as a redeclaration.
        Declare(r, s);
    }
    for (;;) {
        if (IsKw("var"))
            ParseVarSection();
        else if (IsKw("const"))
            ParseConstSection();
        else if (IsKw("type"))
            ParseTypeSection();
        else if (IsKw("procedure") || IsKw("function"))
            Error(FTok, QStringLiteral("Nested routines are not supported"));
        else
            break;
    }
    if (!IsKw("begin"))
        Expected(QStringLiteral("'begin'"));
    // Adds one value for each local and each reference to what ParseVarSection has counted for
    // fixed arrays. It must follow the declarations, when LocalTypes is complete: two parameters,
    // Result and one reference make 4 values.
    routine->FrameBytes += int64_t(routine->LocalTypes.size() + size_t(routine->RefCount)) * int64_t(sizeof(TScriptValue));
    routine->Body = ParseCompound();
    ExpectSym(";");
    routine->Defined = true;
    // Back to module scope; leaving this set would put the next declarations among the locals.
    FRoutine = nullptr;
    FLocals.clear();
}

// ---- Statements ----

std::unique_ptr<TCompoundStmt> TModuleCompiler::ParseCompound()
{
    TDepth depth(*this);
    auto c = std::make_unique<TCompoundStmt>();
    c->Pos = PosOf(FTok);
    ExpectKw("begin");
    c->Body = ParseStatementList();
    ExpectKw("end");
    return c;
}

// Reads statements separated by semicolons and drops empty ones, so a semicolon before end or a
// doubled one leaves no node. It does not check what stops it: the caller demands end or until,
// and a forgotten semicolon shows up as that word being expected.
std::vector<TStmtPtr> TModuleCompiler::ParseStatementList()
{
    std::vector<TStmtPtr> list;
    for (;;) {
        if (TStmtPtr s = ParseStatement())
            list.push_back(std::move(s));
        if (!IsSym(";"))
            break;
        Advance();
    }
    return list;
}

// Dispatches on the first token, and a null result means an empty statement. Lists drop it, but
// the branches of if and case and the bodies of while and for keep it, so those fields may be null
// in the finished tree.
TStmtPtr TModuleCompiler::ParseStatement()
{
    TDepth depth(*this);
    // The closing token is left unread, as it belongs to the construct around this one.
    if (IsSym(";") || IsKw("end") || IsKw("until") || IsKw("else"))
        return nullptr;
    if (IsKw("begin"))
        return ParseCompound();
    if (IsKw("if"))
        return ParseIf();
    if (IsKw("case"))
        return ParseCase();
    if (IsKw("while"))
        return ParseWhile();
    if (IsKw("repeat"))
        return ParseRepeat();
    if (IsKw("for"))
        return ParseFor();
    if (FTok.Kind == TTok::Ident && !FTok.Reserved) {
        // A reference into FTok, so it must not be used after Advance. These three words are
        // recognised before any lookup, so at the start of a statement they keep their meaning
        // even if the script declares such a name.
        const QString& w = FTok.Lower;
        if (w == u"exit" || w == u"break" || w == u"continue") {
            auto s = std::make_unique<TJumpStmt>();
            s->Pos = PosOf(FTok);
            if (w == u"exit") {
                s->Flow = TFlow::Exit;
            } else {
                if (FLoops == 0)
                    Error(FTok, QStringLiteral("BREAK or CONTINUE outside of loop"));
                s->Flow = w == u"break" ? TFlow::Break : TFlow::Continue;
            }
            Advance();
            return s;
        }
        return ParseAssignOrCall();
    }
    if (FTok.Kind == TTok::Ident && UnsupportedWords().contains(FTok.Lower))
        Error(FTok, QStringLiteral("'%1' is not supported in scripts").arg(FTok.Text));
    Expected(QStringLiteral("Statement"));
}

// A Variant passes, since its content is not known while compiling.
void TModuleCompiler::CheckCondition(const TExpr& e) const
{
    if (e.Type->Kind != TK::Boolean && e.Type->Kind != TK::Variant)
        Error(e.Pos, QStringLiteral("Type of expression must be Boolean, not %1").arg(e.Type->Name));
}

TStmtPtr TModuleCompiler::ParseIf()
{
    auto s = std::make_unique<TIfStmt>();
    s->Pos = PosOf(FTok);
    Advance();
    s->Condition = ParseExpr();
    CheckCondition(*s->Condition);
    ExpectKw("then");
    // An else goes to the nearest if, because the inner ParseStatement takes it first: in if A
    // then if B then X else Y, the else belongs to B. A semicolon before else ends the whole
    // statement, so the else is not found here.
    s->Then = ParseStatement();
    if (IsKw("else")) {
        Advance();
        s->Else = ParseStatement();
    }
    return s;
}

// Builds two tables that lead from a label to a branch number: Ordinals for numbers, Booleans and
// single characters, and Texts for other strings. Duplicates are refused while reading, so at most
// one branch fits a value.
TStmtPtr TModuleCompiler::ParseCase()
{
    auto s = std::make_unique<TCaseStmt>();
    s->Pos = PosOf(FTok);
    Advance();
    s->Selector = ParseExpr();
    CheckValue(*s->Selector);
    const TType* selector = s->Selector->Type;
    if (!selector->IsOrdinal() && selector->Kind != TK::String && selector->Kind != TK::Variant)
        Error(s->Selector->Pos,
            QStringLiteral("The case selector must be an ordinal or a text, not %1").arg(selector->Name));
    ExpectKw("of");
    // The labels' kind: the selector's, or for a Variant the first label's.
    std::optional<TK> kind;
    // Char and String selectors both take text labels. With a Variant selector the kind stays
    // empty until the first label settles it, and later labels must agree with that one.
    if (selector->Kind != TK::Variant)
        kind = selector->IsText() ? TK::String : selector->Kind;
    // One label: a whole number, a Boolean or a text (a character's code
    // when it has one character).
    struct TLabel {
        TPos Pos;
        std::optional<int64_t> Ordinal;
        QString Text;
    };
    auto label = [&]() {
        TLabel l;
        l.Pos = PosOf(FTok);
        TExprPtr e = ParseConstExpr();
        const TScriptValue& v = static_cast<const TLiteral&>(*e).Value;
        const TK k = e->Type->IsText() ? TK::String : e->Type->Kind;
        if (!kind && (k == TK::Integer || k == TK::Boolean || k == TK::String))
            kind = k;
        // With a Variant selector and a first label of an unsuitable kind, such as a real number,
        // kind is still empty and compares unequal to k, so that label is refused here too.
        if (k != kind)
            Error(l.Pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(selector->Name, e->Type->Name));
        if (k == TK::String) {
            l.Text = *v.Get<QString>();
            // A single character is entered by its code, so 'A'..'Z' becomes the range 65..90 and
            // can share the overlap test with numbers. A text of another length has no ordinal and
            // cannot match a Char selector.
            if (l.Text.size() == 1)
                l.Ordinal = l.Text[0].unicode();
            else if (selector->Kind == TK::Char)
                Error(l.Pos, QStringLiteral("Incompatible types: 'Char' and 'string'"));
        } else {
            // False and True become 0 and 1, so Booleans need no table of their own.
            l.Ordinal = k == TK::Boolean ? int64_t(*v.Get<bool>()) : *v.Get<int64_t>();
        }
        return l;
    };
    auto duplicate = [&](const TPos& at) { Error(at, QStringLiteral("Duplicate case label")); };
    while (!IsKw("else") && !IsKw("end")) {
        // The number the branch will have once it is added below; the labels in front of one colon
        // share it.
        const int branch = int(s->Branches.size());
        for (;;) {
            const TLabel lo = label();
            // A single label is stored as a range of one value. Both ends have an ordinal or
            // neither has, which the test inside the block secures for written ranges, so
            // *hi.Ordinal can be read further down.
            TLabel hi = lo;
            if (IsSym("..")) {
                Advance();
                hi = label();
                if (!lo.Ordinal || !hi.Ordinal)
                    Error(lo.Ordinal ? hi.Pos : lo.Pos, QStringLiteral("Ordinal type required"));
            }
            if (lo.Ordinal) {
                if (*hi.Ordinal < *lo.Ordinal)
                    Error(hi.Pos, QStringLiteral("Low bound exceeds high bound"));
                for (const TCaseStmt::TRange& r : s->Ordinals)
                    if (*lo.Ordinal <= r.Hi && r.Lo <= *hi.Ordinal)
                        duplicate(lo.Pos);
                s->Ordinals.push_back(TCaseStmt::TRange{*lo.Ordinal, *hi.Ordinal, branch});
            } else {
                if (s->Texts.contains(lo.Text))
                    duplicate(lo.Pos);
                s->Texts.insert(lo.Text, branch);
            }
            if (!IsSym(","))
                break;
            Advance();
        }
        ExpectSym(":");
        s->Branches.push_back(ParseStatement());
        if (!IsSym(";"))
            break;
        Advance();
    }
    if (IsKw("else")) {
        // The else part of a case may hold several statements without begin, so they are wrapped
        // in a compound node.
        auto e = std::make_unique<TCompoundStmt>();
        e->Pos = PosOf(FTok);
        Advance();
        e->Body = ParseStatementList();
        s->Else = std::move(e);
    }
    ExpectKw("end");
    s->TextLabels = kind == TK::String;
    // Each range carries its branch number, so sorting does not lose the connection. Labels 5..9
    // for branch 0 and 1 for branch 1 end up as 1..1 to 1 and 5..9 to 0. As the ranges do not
    // overlap, their upper bounds are in order as well.
    std::sort(s->Ordinals.begin(), s->Ordinals.end(),
        [](const TCaseStmt::TRange& a, const TCaseStmt::TRange& b) { return a.Lo < b.Lo; });
    return s;
}

TStmtPtr TModuleCompiler::ParseWhile()
{
    auto s = std::make_unique<TWhileStmt>();
    s->Pos = PosOf(FTok);
    Advance();
    s->Condition = ParseExpr();
    CheckCondition(*s->Condition);
    ExpectKw("do");
    // Raised for the body alone. An error leaves by an exception that ends the compilation, so the
    // count needs no restoring on that path.
    ++FLoops;
    s->Body = ParseStatement();
    --FLoops;
    return s;
}

TStmtPtr TModuleCompiler::ParseRepeat()
{
    auto s = std::make_unique<TRepeatStmt>();
    s->Pos = PosOf(FTok);
    Advance();
    ++FLoops;
    // The body is a list without begin and end; until closes it, which is why ParseStatement
    // treats that word as an empty statement.
    s->Body = ParseStatementList();
    --FLoops;
    ExpectKw("until");
    s->Condition = ParseExpr();
    CheckCondition(*s->Condition);
    return s;
}

TStmtPtr TModuleCompiler::ParseFor()
{
    auto s = std::make_unique<TForStmt>();
    s->Pos = PosOf(FTok);
    Advance();
    const TToken name = FTok;
    // The counter is parsed as a general designator and judged afterwards, so the error can be
    // placed at its first token, kept in name.
    s->Counter = ParseDesignator(false);
    if (!s->Counter->IsAssignable() || !s->Counter->IsVariable()
        || (s->Counter->Type->Kind != TK::Integer && s->Counter->Type->Kind != TK::Variant))
        Error(name, QStringLiteral("For loop control variable must be an integer variable"));
    ExpectSym(":=");
    s->From = ParseExpr();
    if (IsKw("to")) {
        Advance();
    } else if (IsKw("downto")) {
        s->Down = true;
        Advance();
    } else {
        Expected(QStringLiteral("'to' or 'downto'"));
    }
    s->To = ParseExpr();
    // Real bounds are refused, and nothing is rounded. A Variant is let through because its type
    // shows when the loop runs.
    for (const TExpr* bound : {s->From.get(), s->To.get()})
        if (bound->Type->Kind != TK::Integer && bound->Type->Kind != TK::Variant)
            Error(bound->Pos, QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(bound->Type->Name));
    ExpectKw("do");
    ++FLoops;
    s->Body = ParseStatement();
    --FLoops;
    return s;
}

// Both forms begin with a designator, so it is parsed first and the token after it decides: :=
// makes an assignment, anything else must be a call.
TStmtPtr TModuleCompiler::ParseAssignOrCall()
{
    const TToken start = FTok;
    TExprPtr target;
    // Old-style result: the function's own name on the left of ':='.
    if (FRoutine && FRoutine->Result && start.Lower == FRoutine->Name.toLower() && IsSym(Peek(), ":=")) {
        Advance();
        target = std::make_unique<TLocalVar>(FRoutine->ResultSlot, false);
        target->Pos = PosOf(start);
        target->Type = FRoutine->Result;
    } else {
        target = ParseDesignator(true);
    }
    if (IsSym(":=")) {
        const TToken op = FTok;
        Advance();
        if (!target->IsAssignable())
            Error(start, QStringLiteral("Left side cannot be assigned to"));
        auto s = std::make_unique<TAssignStmt>();
        s->Pos = PosOf(start);
        s->Value = ParseExpr();
        CheckValue(*s->Value);
        // A copy, because Coerce may replace the node with a new set node and destroy the one that
        // holds the position.
        const TPos valuePos = s->Value->Pos;
        s->Value = Coerce(std::move(s->Value), target->Type, valuePos);
        s->Target = std::move(target);
        return s;
    }
    // A variable or an element alone does nothing, so just routine calls, built-ins and the
    // members of datasets and lists may stand as statements. A function's result may be ignored
    // this way.
    if (!dynamic_cast<TCallExpr*>(target.get()) && !dynamic_cast<TBuiltinExpr*>(target.get())
        && !dynamic_cast<TDatasetExpr*>(target.get()) && !dynamic_cast<TListExpr*>(target.get()))
        Error(start, QStringLiteral("Statement expected, but expression of type '%1' found").arg(target->Type->Name));
    auto s = std::make_unique<TCallStmt>();
    s->Pos = PosOf(start);
    s->Call = std::move(target);
    return s;
}

// The source type is passed first and the target second, but the message names the target first,
// as the expected type. Swapping the arguments would compile and change which conversions are
// allowed.
void TModuleCompiler::CheckAssign(const TType* from, const TType* to, const TPos& pos) const
{
    if (!Assignable(from, to))
        Error(pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(to->Name, from->Name));
}

// Evaluating a tree recurses as deep as the tree is high; a chain such as
// 1 + 1 + ... is parsed in a loop, so its height is bounded here.
void TModuleCompiler::SetHeight(TExpr& e, std::initializer_list<const TExpr*> children) const
{
    int h = 0;
    // Optional children may be null, such as the argument of a dataset member that takes none. Set
    // e.Pos before the call, since the error below uses it.
    for (const TExpr* c : children)
        if (c)
            h = std::max(h, c->Height);
    e.Height = h + 1;
    if (e.Height > 500)
        Error(e.Pos, QStringLiteral("Expression too complex"));
}

void TModuleCompiler::SetHeight(TExpr& e, const std::vector<TExprPtr>& children) const
{
    int h = 0;
    // Unlike the version above, this one reads the children without a null test, so the list must
    // be complete.
    for (const auto& c : children)
        h = std::max(h, c->Height);
    e.Height = h + 1;
    if (e.Height > 500)
        Error(e.Pos, QStringLiteral("Expression too complex"));
}

void TModuleCompiler::CheckValue(const TExpr& e) const
{
    if (e.Type->Kind == TK::Void)
        Error(e.Pos, QStringLiteral("Expression expected, but the procedure call returns no value"));
}

// ---- Expressions ----

TExprPtr TModuleCompiler::MakeUnary(TOp op, TExprPtr a, const TPos& pos)
{
    CheckValue(*a);
    const TType* t = nullptr;
    const TK k = a->Type->Kind;
    if (k == TK::Variant)
        t = &Types::Variant;
    else if (op == TOp::Not)
        t = k == TK::Boolean ? &Types::Boolean : (k == TK::Integer ? &Types::Int64 : nullptr);
    else if (a->Type->IsNumeric())
        t = k == TK::DateTime ? &Types::Double : (k == TK::Integer ? &Types::Int64 : a->Type);
    if (!t)
        Error(pos, QStringLiteral("Operator not applicable to this operand type (%1)").arg(a->Type->Name));
    // Folding makes -5 a literal, which is what allows array[-5..5]. A failure in the calculation
    // becomes a compile error.
    if (a->IsConstant()) {
        try {
            auto lit = std::make_unique<TLiteral>(Unary(op, static_cast<const TLiteral&>(*a).Value, pos));
            lit->Pos = pos;
            lit->Type = t;
            return lit;
        } catch (const ERunError& e) {
            Error(e.Pos, e.Message);
        }
    }
    auto u = std::make_unique<TUnaryExpr>();
    u->Pos = pos;
    u->Op = op;
    u->Type = t;
    u->A = std::move(a);
    SetHeight(*u, {u->A.get()});
    return u;
}

TExprPtr TModuleCompiler::MakeBinary(TOp op, TExprPtr a, TExprPtr b, const TPos& pos)
{
    CheckValue(*a);
    CheckValue(*b);
    // [..] next to a set, or two lists in brackets, are sets: [1, 2] + [5].
    const bool setOp = op == TOp::Add || op == TOp::Sub || op == TOp::Mul || op == TOp::Eq || op == TOp::Ne
        || op == TOp::Le || op == TOp::Ge;
    const bool listA = dynamic_cast<const TArrayCtorExpr*>(a.get()) != nullptr;
    const bool listB = dynamic_cast<const TArrayCtorExpr*>(b.get()) != nullptr;
    if (setOp && (a->Type->Kind == TK::Set || b->Type->Kind == TK::Set || (listA && listB))) {
        if (listA)
            a = ToSetExpr(std::move(a));
        if (listB)
            b = ToSetExpr(std::move(b));
    }
    // A null type means the operator does not accept these operands. The test comes after the
    // conversion of lists to sets, because it needs the final operand types.
    const TType* t = BinaryType(op, a->Type, b->Type);
    if (!t)
        Error(pos, QStringLiteral("Operator not applicable to this operand type ('%1' and '%2')")
                       .arg(a->Type->Name, b->Type->Name));
    const bool compare = op == TOp::Eq || op == TOp::Ne || op == TOp::Lt || op == TOp::Le || op == TOp::Gt || op == TOp::Ge;
    // Folding follows the tree, which grows to the left: 1 + 2 + x becomes 3 + x, but x + 1 + 2
    // stays as two additions. A constant operation that fails is reported while compiling, even in
    // a branch that would not run.
    if (a->IsConstant() && b->IsConstant()) {
        try {
            const TScriptValue& x = static_cast<const TLiteral&>(*a).Value;
            const TScriptValue& y = static_cast<const TLiteral&>(*b).Value;
            auto lit = std::make_unique<TLiteral>(compare ? TScriptValue(Compare(op, x, y, pos, nullptr)) : Arith(op, x, y, pos, nullptr));
            lit->Pos = pos;
            lit->Type = t;
            return lit;
        } catch (const ERunError& e) {
            Error(e.Pos, e.Message);
        }
    }
    if (compare) {
        auto c = std::make_unique<TCompareExpr>();
        c->Pos = pos;
        c->Op = op;
        c->Type = t;
        c->A = std::move(a);
        c->B = std::move(b);
        // The children are reached through the new node, since a and b are empty after the moves.
        SetHeight(*c, {c->A.get(), c->B.get()});
        return c;
    }
    auto e = std::make_unique<TBinaryExpr>();
    e->Pos = pos;
    e->Op = op;
    e->Type = t;
    e->A = std::move(a);
    e->B = std::move(b);
    SetHeight(*e, {e->A.get(), e->B.get()});
    return e;
}

// The lowest level of precedence, with at most one relation. In a = 1 and b = 2 the and binds
// first, so this returns after a = (1 and b) and leaves the second = to the caller, which reports
// it; such conditions need parentheses.
TExprPtr TModuleCompiler::ParseExpr()
{
    TDepth depth(*this);
    TExprPtr a = ParseSimple();
    static const std::pair<const char*, TOp> relations[] = {{"=", TOp::Eq}, {"<>", TOp::Ne}, {"<", TOp::Lt},
        {"<=", TOp::Le}, {">", TOp::Gt}, {">=", TOp::Ge}};
    for (const auto& [sym, op] : relations)
        if (IsSym(sym)) {
            const TPos pos = PosOf(FTok);
            Advance();
            return MakeBinary(op, std::move(a), ParseSimple(), pos);
        }
    if (IsKw("in")) {
        const TPos pos = PosOf(FTok);
        Advance();
        return MakeIn(std::move(a), ParseSimple(), pos);
    }
    return a;
}

// ---- Sets ----

const TType* TModuleCompiler::SetTypeOf(const TType* element, const TPos& pos) const
{
    switch (element->Kind) {
    case TK::Integer: return &Types::IntegerSet;
    case TK::Char:
    case TK::String: return &Types::CharSet;
    case TK::Boolean: return &Types::BooleanSet;
    default: Error(pos, QStringLiteral("Ordinal type required, not %1").arg(element->Name));
    }
}

// A bracketed list is ambiguous: [1, 2] may be a set or the arguments of Format. It is built as an
// array of Variant, and ToSetExpr turns it into a set where one is needed. A range settles the
// matter at once, since a list cannot contain one.
TExprPtr TModuleCompiler::ParseBrackets(const TPos& pos)
{
    ExpectSym("[");
    std::vector<TSetCtorExpr::TItem> items;
    bool ranges = false;
    while (!IsSym("]")) {
        TSetCtorExpr::TItem item;
        item.Lo = ParseExpr();
        CheckValue(*item.Lo);
        if (IsSym("..")) {
            Advance();
            item.Hi = ParseExpr();
            CheckValue(*item.Hi);
            ranges = true;
        }
        items.push_back(std::move(item));
        if (!IsSym(","))
            break;
        Advance();
    }
    ExpectSym("]");
    if (ranges)
        return MakeSet(std::move(items), pos);
    // A list: Format's arguments, or a set where one is expected.
    auto a = std::make_unique<TArrayCtorExpr>();
    a->Pos = pos;
    a->Type = NewArrayType(&Types::Variant, true, 0, -1);
    for (auto& item : items)
        a->Items.push_back(std::move(item.Lo));
    SetHeight(*a, a->Items);
    return a;
}

// Finds the common element type, builds the node and, if the elements are constant, evaluates it
// to a literal. An empty list keeps the EmptySet type, and Variant elements do not take part in
// choosing the type.
TExprPtr TModuleCompiler::MakeSet(std::vector<TSetCtorExpr::TItem> items, const TPos& pos)
{
    const TType* type = &Types::EmptySet;
    bool constant = true;
    for (const auto& item : items)
        for (const TExpr* e : {item.Lo.get(), item.Hi.get()}) {
            if (!e)
                continue;
            constant = constant && e->IsConstant();
            if (e->Type->Kind == TK::Variant)
                continue;
            // 'A' is accepted, while 'AB' and the empty string are refused. The length is known
            // just for constants, hence the IsConstant test before the cast.
            if (e->IsConstant() && e->Type->Kind == TK::String
                && static_cast<const TLiteral&>(*e).Value.Get<QString>()->size() != 1)
                Error(e->Pos, QStringLiteral("A set element must be a single character"));
            const TType* t = SetTypeOf(e->Type, e->Pos);
            // The first element with a known type fixes the set's type and the others must lead to
            // the same one, so [1, 'a'] is refused when used as a set.
            if (type != &Types::EmptySet && t != type)
                Error(e->Pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(type->Element->Name, e->Type->Name));
            type = t;
        }
    auto set = std::make_unique<TSetCtorExpr>();
    set->Pos = pos;
    set->Type = type;
    set->Items = std::move(items);
    int h = 0;
    for (const auto& item : set->Items) {
        h = std::max(h, item.Lo->Height);
        if (item.Hi)
            h = std::max(h, item.Hi->Height);
    }
    set->Height = h + 1;
    if (!constant)
        return set;
    // Worked out once: a constant set is a literal.
    try {
        TRun r;
        // No script is running yet, so the evaluation gets a run of its own, with limits at the
        // largest value so that they do not interfere.
        r.StepLimit = std::numeric_limits<int64_t>::max();
        r.Memory = r.MemoryLimit = std::numeric_limits<int64_t>::max();
        auto lit = std::make_unique<TLiteral>(set->Eval(r));
        lit->Pos = pos;
        lit->Type = type;
        return lit;
    } catch (const ERunError& e) {
        Error(e.Pos, e.Message);
    }
}

// Leaves sets and Variants as they are and rebuilds a bracketed list as a set. The elements are
// moved out, which leaves the old list hollow; it is dropped on return, so callers must use the
// returned node and keep no reference to the old one.
TExprPtr TModuleCompiler::ToSetExpr(TExprPtr e)
{
    if (e->Type->Kind == TK::Set || e->Type->Kind == TK::Variant)
        return e;
    auto* list = dynamic_cast<TArrayCtorExpr*>(e.get());
    if (!list)
        Error(e->Pos, QStringLiteral("Incompatible types: 'set' and '%1'").arg(e->Type->Name));
    std::vector<TSetCtorExpr::TItem> items;
    for (auto& item : list->Items)
        items.push_back(TSetCtorExpr::TItem{std::move(item), nullptr});
    return MakeSet(std::move(items), e->Pos);
}

TExprPtr TModuleCompiler::MakeIn(TExprPtr element, TExprPtr set, const TPos& pos)
{
    CheckValue(*element);
    set = ToSetExpr(std::move(set));
    const TK k = element->Type->Kind;
    const TK want = set->Type->Kind == TK::Set ? set->Type->Element->Kind : TK::Variant;
    // Agreement is by kind: a set of Char accepts a text of either type, other sets need the same
    // kind. A Variant on either side is left to the run.
    const bool ok = k == TK::Variant || want == TK::Variant || (want == TK::Char ? element->Type->IsText() : k == want);
    if (!ok)
        Error(pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(element->Type->Name, set->Type->Name));
    auto in = std::make_unique<TInExpr>();
    in->Pos = pos;
    in->Type = &Types::Boolean;
    const bool constant = element->IsConstant() && set->IsConstant();
    in->Element = std::move(element);
    in->Set = std::move(set);
    SetHeight(*in, {in->Element.get(), in->Set.get()});
    if (!constant)
        return in;
    // With constants on both sides, the finished node is evaluated on the spot and replaced by its
    // result: 3 in [1..5] becomes the literal True.
    try {
        TRun r;
        r.StepLimit = std::numeric_limits<int64_t>::max();
        auto lit = std::make_unique<TLiteral>(in->Eval(r));
        lit->Pos = pos;
        lit->Type = &Types::Boolean;
        return lit;
    } catch (const ERunError& e) {
        Error(e.Pos, e.Message);
    }
}

TExprPtr TModuleCompiler::Coerce(TExprPtr e, const TType* to, const TPos& pos)
{
    if (to->Kind == TK::Set)
        e = ToSetExpr(std::move(e));
    CheckAssign(e->Type, to, pos);
    return e;
}

TExprPtr TModuleCompiler::ParseSimple()
{
    TExprPtr a;
    // A leading sign applies to the whole first term: -a * b is -(a * b), and -2 + 3 is (-2) + 3 =
    // 1. A sign after an operator, as in a * -b, is read by ParseFactor.
    if (IsSym("-") || IsSym("+")) {
        const bool negate = IsSym("-");
        const TPos pos = PosOf(FTok);
        Advance();
        a = ParseTerm();
        if (negate)
            a = MakeUnary(TOp::Neg, std::move(a), pos);
        else
            CheckValue(*a);
    } else {
        a = ParseTerm();
    }
    for (;;) {
        TOp op;
        if (IsSym("+"))
            op = TOp::Add;
        else if (IsSym("-"))
            op = TOp::Sub;
        else if (IsKw("or"))
            op = TOp::Or;
        else if (IsKw("xor"))
            op = TOp::Xor;
        else
            return a;
        const TPos pos = PosOf(FTok);
        Advance();
        // The result becomes the left operand of the next turn, so operators of one level group
        // from the left: 10 - 4 - 3 is (10 - 4) - 3 = 3.
        a = MakeBinary(op, std::move(a), ParseTerm(), pos);
    }
}

// Multiplying operators bind more tightly than those of ParseSimple, so 2 + 3 * 4 is 14. Among
// themselves they group from the left, so 8 div 2 * 3 is 12. The word and belongs here, which puts
// it above or and above comparisons.
TExprPtr TModuleCompiler::ParseTerm()
{
    TExprPtr a = ParseFactor();
    for (;;) {
        TOp op;
        if (IsSym("*"))
            op = TOp::Mul;
        else if (IsSym("/"))
            op = TOp::Div;
        else if (IsKw("div"))
            op = TOp::IntDiv;
        else if (IsKw("mod"))
            op = TOp::Mod;
        else if (IsKw("and"))
            op = TOp::And;
        else
            return a;
        const TPos pos = PosOf(FTok);
        Advance();
        a = MakeBinary(op, std::move(a), ParseFactor(), pos);
    }
}

TExprPtr TModuleCompiler::ParseFactor()
{
    TDepth depth(*this);
    const TPos pos = PosOf(FTok);
    // Callers build the value from FTok before this runs, and Advance comes last. Stepping on
    // earlier would lose the token that holds the value.
    auto literal = [&](TScriptValue v, const TType* t) {
        auto e = std::make_unique<TLiteral>(std::move(v));
        e->Pos = pos;
        e->Type = t;
        Advance();
        return e;
    };
    switch (FTok.Kind) {
    case TTok::Int: return literal(TScriptValue(FTok.Int), &Types::Int64);
    case TTok::Real: return literal(TScriptValue::FromDouble(FTok.Real), &Types::Double);
    case TTok::Str: return literal(TScriptValue(FTok.Text), &Types::String);
    default: break;
    }
    if (IsKw("nil"))
        return literal(TScriptValue::Nil(), &Types::Nil);
    if (IsKw("not")) {
        Advance();
        // Takes a single factor, so not a = b means (not a) = b, and a negated comparison needs
        // parentheses.
        return MakeUnary(TOp::Not, ParseFactor(), pos);
    }
    if (IsSym("-") || IsSym("+")) {
        const bool negate = IsSym("-");
        Advance();
        TExprPtr a = ParseFactor();
        return negate ? MakeUnary(TOp::Neg, std::move(a), pos) : std::move(a);
    }
    if (IsSym("(")) {
        Advance();
        // The inner node is returned as it is; the grouping is already expressed by the tree.
        // Selectors are read in ParseDesignator, so none are accepted after the closing
        // parenthesis.
        TExprPtr e = ParseExpr();
        ExpectSym(")");
        return e;
    }
    if (IsSym("["))
        return ParseBrackets(pos);
    if (FTok.Kind == TTok::Ident && !FTok.Reserved) {
        TExprPtr e = ParseDesignator(false);
        CheckValue(*e);
        return e;
    }
    if (FTok.Kind == TTok::Ident && UnsupportedWords().contains(FTok.Lower))
        Error(FTok, QStringLiteral("'%1' is not supported in scripts").arg(FTok.Text));
    Expected(QStringLiteral("Expression"));
}

// No parenthesis means no arguments and no error, so F and F() are the same call. Whether the
// number is right is checked by ParseCall and ParseBuiltin.
std::vector<TExprPtr> TModuleCompiler::ParseArgs()
{
    std::vector<TExprPtr> args;
    if (!IsSym("("))
        return args;
    Advance();
    while (!IsSym(")")) {
        args.push_back(ParseExpr());
        if (!IsSym(","))
            break;
        Advance();
    }
    ExpectSym(")");
    return args;
}

// Resolves a name, then applies the selectors that follow it. Declared names come first; true,
// false, the two replace flags and the built-ins are tried when Lookup finds nothing, so a
// script's own declaration hides them.
TExprPtr TModuleCompiler::ParseDesignator(bool statement)
{
    const TToken name = ExpectIdent();
    const TPos pos = PosOf(name);
    TExprPtr e;
    auto sym = Lookup(name.Lower);
    if (!sym && (name.Lower == u"true" || name.Lower == u"false")) {
        auto lit = std::make_unique<TLiteral>(TScriptValue(name.Lower == u"true"));
        lit->Type = &Types::Boolean;
        e = std::move(lit);
    } else if (!sym && (name.Lower == u"rfreplaceall" || name.Lower == u"rfignorecase")) {
        // StringReplace's flags, as elements of its set of flags.
        auto lit = std::make_unique<TLiteral>(TScriptValue(int64_t(name.Lower == u"rfignorecase" ? 1 : 0)));
        lit->Type = &Types::Int64;
        e = std::move(lit);
    } else if (!sym) {
        const TBuiltinInfo* b = FindBuiltin(name.Lower);
        if (!b)
            Error(name, QStringLiteral("Unknown identifier '%1'").arg(name.Text));
        e = ParseBuiltin(*b, pos);
    } else {
        switch (sym->Kind) {
        // Constants leave no reference to a symbol: each use becomes a literal with the value,
        // which is what lets expressions with named constants be folded.
        case TSymbol::TKind::Const: e = std::make_unique<TLiteral>(sym->Value); break;
        case TSymbol::TKind::GlobalVar: e = std::make_unique<TGlobalVar>(sym->Module, sym->Slot); break;
        case TSymbol::TKind::LocalVar: e = std::make_unique<TLocalVar>(sym->Slot, sym->ReadOnly); break;
        case TSymbol::TKind::RefParam: e = std::make_unique<TRefVar>(sym->Slot); break;
        case TSymbol::TKind::Host: e = std::make_unique<THostVar>(sym->Slot, sym->Type->Kind != TK::Dataset); break;
        case TSymbol::TKind::Routine: e = ParseCall(*sym->Routine, pos); break;
        case TSymbol::TKind::Type:
            // The one use of a type name as a value: the string list type followed by .Create. The
            // two calls of Advance step over the dot and the word.
            if (sym->Type->Kind == TK::StringList && IsSym(".") && Peek().Lower == u"create") {
                Advance();
                Advance();
                auto c = std::make_unique<TListExpr>();
                c->Op = TListOp::Create;
                e = std::move(c);
                e->Type = &Types::StringList;
                break;
            }
            Error(name, QStringLiteral("Type '%1' cannot be used as a value").arg(name.Text));
        }
        // Calls and Create set their own type above. For a routine the symbol's type is Void when
        // there is no result, and ParseCall has already dealt with that.
        if (sym->Kind != TSymbol::TKind::Routine && sym->Kind != TSymbol::TKind::Type)
            e->Type = sym->Type;
    }
    e->Pos = pos;

    // Selectors: members, indexes.
    for (;;) {
        if (IsSym(".")) {
            Advance();
            e = ParseMember(std::move(e));
        } else if (IsSym("[")) {
            const TPos at = PosOf(FTok);
            Advance();
            TExprPtr index = ParseExpr();
            if (index->Type->Kind != TK::Integer && index->Type->Kind != TK::Variant)
                Error(index->Pos, QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(index->Type->Name));
            ExpectSym("]");
            // Read before e is moved into the new node. The type outlives the node, so the pointer
            // stays good.
            const TType* t = e->Type;
            if (t->Kind == TK::Array) {
                auto x = std::make_unique<TIndexExpr>();
                x->Type = t->Element;
                x->Base = std::move(e);
                x->Index = std::move(index);
                e = std::move(x);
            } else if (t->Kind == TK::StringList) {
                auto x = std::make_unique<TListItemExpr>();
                x->Type = &Types::String;
                x->Object = std::move(e);
                x->Index = std::move(index);
                e = std::move(x);
            } else if (t->IsText() || t->Kind == TK::Variant) {
                auto x = std::make_unique<TCharIndexExpr>();
                x->Type = &Types::Char;
                x->Base = std::move(e);
                x->Index = std::move(index);
                e = std::move(x);
            } else {
                Error(at, QStringLiteral("Array type required"));
            }
            e->Pos = at;
            // The height needs the children, whose fields have different names in the three node
            // types, hence the casts. It comes after the position is set, because SetHeight
            // reports errors there.
            if (auto* x = dynamic_cast<TIndexExpr*>(e.get()))
                SetHeight(*x, {x->Base.get(), x->Index.get()});
            else if (auto* l = dynamic_cast<TListItemExpr*>(e.get()))
                SetHeight(*l, {l->Object.get(), l->Index.get()});
            else if (auto* c = dynamic_cast<TCharIndexExpr*>(e.get()))
                SetHeight(*c, {c->Base.get(), c->Index.get()});
        } else {
            break;
        }
    }
    (void)statement;
    return e;
}

// Chooses by the static type of the object, so datasets, fields and string lists have members and
// everything else, Variants included, ends in the error at the bottom. The object is moved into
// the new node, which becomes its owner.
TExprPtr TModuleCompiler::ParseMember(TExprPtr object)
{
    const TToken member = ExpectIdent();
    // Refers to the local copy of the token and not to FTok, so it stays valid while the arguments
    // are parsed.
    const QString& m = member.Lower;
    const TPos pos = PosOf(member);
    const TType* t = object->Type;
    // For members without arguments, empty parentheses are allowed but not required.
    auto noArgs = [&] {
        if (IsSym("(")) {
            Advance();
            ExpectSym(")");
        }
    };
    auto oneArg = [&](TK kind) {
        ExpectSym("(");
        TExprPtr a = ParseExpr();
        CheckValue(*a);
        const bool ok = a->Type->Kind == TK::Variant || (kind == TK::String ? a->Type->IsText() : a->Type->Kind == kind);
        if (!ok)
            Error(a->Pos, QStringLiteral("Incompatible types: '%1' and '%2'")
                              .arg(kind == TK::String ? QStringLiteral("string") : QStringLiteral("Integer"), a->Type->Name));
        ExpectSym(")");
        return a;
    };
    if (t->Kind == TK::Dataset) {
        // Lower-case member name to operation and result type. Members listed here take no
        // argument by default; a new one that needs some must also be added to the tests further
        // down. A Void result keeps the member from being used inside an expression.
        static const QHash<QString, std::pair<TDatasetOp, const TType*>> ops = {
            {QStringLiteral("first"), {TDatasetOp::First, &Types::Void}},
            {QStringLiteral("next"), {TDatasetOp::Next, &Types::Void}},
            {QStringLiteral("prior"), {TDatasetOp::Prior, &Types::Void}},
            {QStringLiteral("last"), {TDatasetOp::Last, &Types::Void}},
            {QStringLiteral("append"), {TDatasetOp::Append, &Types::Void}},
            {QStringLiteral("insert"), {TDatasetOp::Insert, &Types::Void}},
            {QStringLiteral("edit"), {TDatasetOp::Edit, &Types::Void}},
            {QStringLiteral("post"), {TDatasetOp::Post, &Types::Void}},
            {QStringLiteral("delete"), {TDatasetOp::Delete, &Types::Void}},
            {QStringLiteral("eof"), {TDatasetOp::Eof, &Types::Boolean}},
            {QStringLiteral("bof"), {TDatasetOp::Bof, &Types::Boolean}},
            {QStringLiteral("isempty"), {TDatasetOp::IsEmpty, &Types::Boolean}},
            {QStringLiteral("recordcount"), {TDatasetOp::RecordCount, &Types::Int64}},
            {QStringLiteral("fieldcount"), {TDatasetOp::FieldCount, &Types::Int64}},
            {QStringLiteral("findfield"), {TDatasetOp::FindField, &Types::Field}},
            {QStringLiteral("fieldbyname"), {TDatasetOp::FieldByName, &Types::Field}},
            {QStringLiteral("fields"), {TDatasetOp::Fields, &Types::Field}},
        };
        auto it = ops.find(m);
        if (it == ops.end())
            Error(member, QStringLiteral("Unknown member '%1' of %2").arg(member.Text, t->Name));
        auto e = std::make_unique<TDatasetExpr>();
        e->Op = it->first;
        e->Type = it->second;
        e->Pos = pos;
        e->Object = std::move(object);
        if (e->Op == TDatasetOp::FindField || e->Op == TDatasetOp::FieldByName) {
            e->Arg = oneArg(TK::String);
        } else if (e->Op == TDatasetOp::Fields) {
            ExpectSym("[");
            e->Arg = ParseExpr();
            if (e->Arg->Type->Kind != TK::Integer && e->Arg->Type->Kind != TK::Variant)
                Error(e->Arg->Pos, QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(e->Arg->Type->Name));
            ExpectSym("]");
        } else {
            noArgs();
        }
        SetHeight(*e, {e->Object.get(), e->Arg.get()});
        return e;
    }
    if (t->Kind == TK::Field) {
        static const QHash<QString, std::pair<TFieldProp, const TType*>> props = {
            {QStringLiteral("asstring"), {TFieldProp::AsString, &Types::String}},
            {QStringLiteral("asinteger"), {TFieldProp::AsInteger, &Types::Integer}},
            {QStringLiteral("asfloat"), {TFieldProp::AsFloat, &Types::Double}},
            {QStringLiteral("ascurrency"), {TFieldProp::AsCurrency, &Types::Currency}},
            {QStringLiteral("asboolean"), {TFieldProp::AsBoolean, &Types::Boolean}},
            {QStringLiteral("asdatetime"), {TFieldProp::AsDateTime, &Types::DateTime}},
            {QStringLiteral("value"), {TFieldProp::Value, &Types::Variant}},
            {QStringLiteral("isnull"), {TFieldProp::IsNull, &Types::Boolean}},
            {QStringLiteral("index"), {TFieldProp::Index, &Types::Int64}},
            {QStringLiteral("fieldname"), {TFieldProp::FieldName, &Types::String}},
        };
        auto it = props.find(m);
        if (it == props.end())
            Error(member, QStringLiteral("Unknown member '%1' of %2").arg(member.Text, t->Name));
        auto e = std::make_unique<TFieldExpr>();
        e->Prop = it->first;
        e->Type = it->second;
        e->Pos = pos;
        e->Object = std::move(object);
        SetHeight(*e, {e->Object.get()});
        return e;
    }
    if (t->Kind == TK::StringList) {
        // Strings[i] builds the same node as indexing the list directly, so both forms behave
        // alike. It is handled before the table because it takes brackets and not parentheses.
        if (m == u"strings") {
            ExpectSym("[");
            auto e = std::make_unique<TListItemExpr>();
            e->Index = ParseExpr();
            if (e->Index->Type->Kind != TK::Integer && e->Index->Type->Kind != TK::Variant)
                Error(e->Index->Pos, QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(e->Index->Type->Name));
            ExpectSym("]");
            e->Type = &Types::String;
            e->Pos = pos;
            e->Object = std::move(object);
            SetHeight(*e, {e->Object.get(), e->Index.get()});
            return e;
        }
        // Create is not here, because it is applied to the type name and ParseDesignator handles
        // it.
        static const QHash<QString, std::pair<TListOp, const TType*>> ops = {
            {QStringLiteral("add"), {TListOp::Add, &Types::Int64}},
            {QStringLiteral("insert"), {TListOp::Insert, &Types::Void}},
            {QStringLiteral("count"), {TListOp::Count, &Types::Int64}},
            {QStringLiteral("indexof"), {TListOp::IndexOf, &Types::Int64}},
            {QStringLiteral("delete"), {TListOp::Delete, &Types::Void}},
            {QStringLiteral("clear"), {TListOp::Clear, &Types::Void}},
            {QStringLiteral("sort"), {TListOp::Sort, &Types::Void}},
            {QStringLiteral("free"), {TListOp::Free, &Types::Void}},
        };
        auto it = ops.find(m);
        if (it == ops.end())
            Error(member, QStringLiteral("Unknown member '%1' of %2").arg(member.Text, t->Name));
        auto e = std::make_unique<TListExpr>();
        e->Op = it->first;
        e->Type = it->second;
        e->Pos = pos;
        e->Object = std::move(object);
        if (e->Op == TListOp::Add || e->Op == TListOp::IndexOf) {
            e->Arg = oneArg(TK::String);
        } else if (e->Op == TListOp::Delete) {
            e->Arg = oneArg(TK::Integer);
        } else if (e->Op == TListOp::Insert) {
            ExpectSym("(");
            e->Arg = ParseExpr();
            if (e->Arg->Type->Kind != TK::Integer && e->Arg->Type->Kind != TK::Variant)
                Error(e->Arg->Pos, QStringLiteral("Incompatible types: 'Integer' and '%1'").arg(e->Arg->Type->Name));
            ExpectSym(",");
            e->Arg2 = ParseExpr();
            if (!e->Arg2->Type->IsText() && e->Arg2->Type->Kind != TK::Variant)
                Error(e->Arg2->Pos, QStringLiteral("Incompatible types: 'string' and '%1'").arg(e->Arg2->Type->Name));
            ExpectSym(")");
        } else {
            noArgs();
        }
        SetHeight(*e, {e->Object.get(), e->Arg.get(), e->Arg2.get()});
        return e;
    }
    Error(member, QStringLiteral("'%1' has no members: it is of type %2").arg(member.Text, t->Name));
}

TExprPtr TModuleCompiler::ParseCall(const TRoutine& routine, const TPos& pos)
{
    auto call = std::make_unique<TCallExpr>();
    // The node points to the routine and does not copy it. A call compiled after a forward header
    // therefore sees the slots and the body that are filled in later.
    call->Routine = &routine;
    call->Pos = pos;
    call->Type = routine.Result ? routine.Result : &Types::Void;
    call->Args = ParseArgs();
    // The counts must match exactly, as parameters have no default values. A surplus argument is
    // reported at its own position, a missing one at the routine's name.
    if (call->Args.size() < routine.Params.size())
        Error(pos, QStringLiteral("Not enough actual parameters"));
    if (call->Args.size() > routine.Params.size())
        Error(call->Args[routine.Params.size()]->Pos, QStringLiteral("Too many actual parameters"));
    for (size_t i = 0; i < call->Args.size(); ++i) {
        const TParam& p = routine.Params[i];
        const TExpr& a = *call->Args[i];
        if (p.ByRef()) {
            if (!a.IsVariable())
                Error(a.Pos, QStringLiteral("Variable required"));
            // A reference is not converted, so the types must agree closely. Accepted are the same
            // type object, a Variant argument, the same kind, sets with the same element, and
            // integer types with equal ranges. Arrays need the same type object, so the script has
            // to name the array type and use that name in both places.
            const bool same = a.Type == p.Type || a.Type->Kind == TK::Variant
                || (a.Type->Kind == p.Type->Kind && a.Type->Kind != TK::Integer && a.Type->Kind != TK::Array
                    && (a.Type->Kind != TK::Set || a.Type->Element == p.Type->Element))
                || (a.Type->Kind == TK::Integer && p.Type->Kind == TK::Integer && a.Type->Lo == p.Type->Lo
                    && a.Type->Hi == p.Type->Hi);
            if (!same)
                Error(a.Pos, QStringLiteral("Types of actual and formal var parameters must be identical"));
        } else {
            CheckValue(a);
            // Copied for the same reason as in an assignment: Coerce may destroy the argument's
            // node. The reference a must not be used after the next line.
            const TPos argPos = a.Pos;
            call->Args[i] = Coerce(std::move(call->Args[i]), p.Type, argPos);
        }
    }
    SetHeight(*call, call->Args);
    return call;
}

// Checks the arguments against info.Params, which has one letter for each: n, i, s, b and O for
// values, a for simple values, A for arrays or texts, F for a list, S for a set, o for objects and
// r for a variable. The letters other than r let a Variant through.
TExprPtr TModuleCompiler::ParseBuiltin(const TBuiltinInfo& info, const TPos& pos)
{
    auto call = std::make_unique<TBuiltinExpr>();
    call->Id = info.Id;
    call->Pos = pos;
    call->Args = ParseArgs();
    const int n = int(call->Args.size());
    if (n < info.MinArgs)
        Error(pos, QStringLiteral("Not enough actual parameters"));
    if (n > info.MaxArgs)
        Error(call->Args[size_t(info.MaxArgs)]->Pos, QStringLiteral("Too many actual parameters"));
    for (int i = 0; i < n; ++i) {
        const char kind = info.Params[i];
        // Conversion comes before the reference a is taken, since it replaces the node. Lists for
        // the letter F are not converted and remain arrays.
        if (kind == 'S')
            call->Args[size_t(i)] = ToSetExpr(std::move(call->Args[size_t(i)]));
        const TExpr& a = *call->Args[size_t(i)];
        const TType* t = a.Type;
        const TK k = t->Kind;
        bool ok = true;
        QString wanted;
        switch (kind) {
        case 'n':
            ok = t->IsNumeric() || k == TK::Variant;
            wanted = QStringLiteral("Double");
            break;
        case 'i':
            ok = k == TK::Integer || k == TK::Variant;
            wanted = QStringLiteral("Integer");
            break;
        case 's':
            ok = t->IsText() || k == TK::Variant;
            wanted = QStringLiteral("string");
            break;
        case 'b':
            ok = k == TK::Boolean || k == TK::Variant;
            wanted = QStringLiteral("Boolean");
            break;
        case 'O':
            ok = t->IsOrdinal() || t->IsText() || k == TK::Variant;
            wanted = QStringLiteral("ordinal type");
            break;
        case 'a':
            ok = !t->IsObject() && k != TK::Array && k != TK::Nil && k != TK::Set;
            wanted = QStringLiteral("simple type");
            break;
        case 'A':
            ok = t->IsText() || k == TK::Array || k == TK::Variant;
            wanted = QStringLiteral("array or string");
            break;
        case 'F':
            ok = k == TK::Array || k == TK::Variant;
            wanted = QStringLiteral("array of const");
            break;
        case 'S':
            ok = k == TK::Set || k == TK::Variant;
            wanted = QStringLiteral("set");
            break;
        case 'o':
            ok = t->IsObject() || k == TK::Array || k == TK::Nil || k == TK::Variant;
            wanted = QStringLiteral("object");
            break;
        // The argument is changed by the built-in, so it has to be a variable. The letter does not
        // say of which type; that depends on the routine, and Integer is the rule for those not
        // listed.
        case 'r': {
            if (!a.IsVariable())
                Error(a.Pos, QStringLiteral("Variable required"));
            switch (info.Id) {
            case TBuiltin::SetLength:
                ok = k == TK::Array && t->Dynamic;
                wanted = QStringLiteral("dynamic array");
                break;
            case TBuiltin::Insert:
            case TBuiltin::Delete:
                ok = k == TK::String || k == TK::Variant;
                wanted = QStringLiteral("string");
                break;
            case TBuiltin::Include:
            case TBuiltin::Exclude:
                ok = k == TK::Set || k == TK::Variant;
                wanted = QStringLiteral("set");
                break;
            case TBuiltin::TryStrToFloat:
                ok = k == TK::Double || k == TK::Currency || k == TK::Variant;
                wanted = QStringLiteral("Double");
                break;
            default:
                ok = k == TK::Integer || k == TK::Variant;
                wanted = QStringLiteral("Integer");
                break;
            }
            break;
        }
        default: break;
        }
        if (kind != 'r')
            CheckValue(a);
        if (!ok)
            Error(a.Pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(wanted, t->Name));
    }
    // Whether the element fits the set depends on the first argument, which a single letter cannot
    // express, so this is checked once both arguments have passed.
    if ((info.Id == TBuiltin::Include || info.Id == TBuiltin::Exclude) && call->Args[0]->Type->Kind == TK::Set) {
        const TType* element = call->Args[0]->Type->Element;
        const TExpr& x = *call->Args[1];
        const bool ok = x.Type->Kind == TK::Variant || element->Kind == TK::Variant
            || (element->Kind == TK::Char ? x.Type->IsText() : x.Type->Kind == element->Kind);
        if (!ok)
            Error(x.Pos, QStringLiteral("Incompatible types: '%1' and '%2'").arg(element->Name, x.Type->Name));
    }
    // The result type may depend on the arguments, so it is found after they have been converted
    // and checked.
    call->Type = BuiltinType(info.Id, call->Args);
    SetHeight(*call, call->Args);
    return call;
}

} // namespace

// Compiles the script together with the units it reaches through uses clauses; supplied units that
// nobody names are not read. An error leaves as an exception, so there is no partly built program
// to handle.
std::unique_ptr<TProgramData> CompileProgram(const QString& text, const QString& name,
    const std::vector<TScriptHostName>& host, const std::map<QString, QString>& units)
{
    auto program = std::make_unique<TProgramData>();
    // Must be set before the compiler is created, because its constructor indexes these names.
    program->Host = host;
    TCompiler compiler(*program, units);
    // The script gets module 0 and source 0, since its units are added while it is compiled. In
    // RunOrder it still comes last.
    const int main = compiler.NewModule(name);
    TModuleCompiler(compiler, text, main).CompileScript();
    return program;
}

} // namespace ScriptEngine
