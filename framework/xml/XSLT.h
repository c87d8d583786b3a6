#pragma once
// An XSLT 1.0 transformation of one XML document by one style sheet, both
// given as bytes (an encoding declaration or a byte-order mark in them is
// honoured). The result is the bytes the style sheet's xsl:output asks for,
// a byte-order mark included when it asks for one.
//
// Neither input may reach outside itself: external entities and DTDs are not
// loaded, and a style sheet may not read or write files, open addresses or
// pull in other documents (xsl:include, xsl:import, document()); doing so
// fails the transformation.

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include "Errors.h"

// The document or the style sheet is not well-formed, the style sheet is not
// XSLT, or the transformation failed; the message carries the parser's text.
class EXSLTError : public Exception {
public:
    using Exception::Exception;
};

class TXSLTransformer {
public:
    static QByteArray Transform(const QByteArray& document, const QByteArray& styleSheet);
};
