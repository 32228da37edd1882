/*
 * Turns XML text into a tree of elements, lets callers look up and change that tree, and writes it
 * back as text. Parse builds the tree from a stream of tokens, and Write walks it recursively into
 * one string that is converted to UTF-8 at the end. A parent owns its children and each child
 * points back to its parent, so a returned raw pointer lasts only as long as the element itself.
 * Additions all go through Insert and removals through Take, which keep both links in step.
 */
#include "platform/XmlElement.h"

#include <QXmlStreamReader>

CXmlElement::CXmlElement(const QString& name) : m_name(name) {}

// Follows the tokens with a cursor: a start tag moves it down to the new child, an end tag back to
// the parent. Comments and processing instructions fall to the default case, so they do not
// survive a round trip.
std::unique_ptr<CXmlElement> CXmlElement::Parse(const QByteArray& xml, QString* error)
{
    QXmlStreamReader reader(xml);
    // Names keep their prefix as written, so "w:p" is stored and looked up as that literal string.
    reader.setNamespaceProcessing(false);
    std::unique_ptr<CXmlElement> root;
    CXmlElement* current = nullptr;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto element = std::make_unique<CXmlElement>(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& declaration : reader.namespaceDeclarations()) {
                const QString name = declaration.prefix().isEmpty()
                                         ? QStringLiteral("xmlns")
                                         : QStringLiteral("xmlns:") + declaration.prefix().toString();
                element->SetAttribute(name, declaration.namespaceUri().toString());
            }
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                element->SetAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            if (current) {
                current = current->Append(std::move(element));
            } else {
                root = std::move(element);
                current = root.get();
            }
            break;
        }
        case QXmlStreamReader::EndElement:
            current = current->Parent();
            break;
        case QXmlStreamReader::Characters:
            // The cursor is null before the root opens and after it closes; blanks there belong to
            // no element.
            if (current)
                current->m_text += reader.text();
            break;
        default:
            break;
        }
    }
    // Malformed input yields no partial tree: what was built so far is freed on return.
    if (reader.hasError() || !root) {
        if (error)
            *error = reader.hasError() ? reader.errorString() : QStringLiteral("no root element");
        return nullptr;
    }
    return root;
}

namespace {
// Appends the text with the markup characters as entities (and, in an attribute, the blanks a
// reader would fold); false at a character XML 1.0 does not allow.
bool AppendEscaped(QString& out, QStringView text, bool attribute)
{
    const QChar* data = text.data();
    const qsizetype size = text.size();
    // Start of the run not yet copied. For "a&b" the run "a" is copied at the "&", then the
    // entity, and the rest "b" after the loop.
    qsizetype from = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        // Quick path: every character that needs an entity lies below 0x3F (">" is 0x3E), and
        // surrogates start at 0xD800.
        if (c >= 0x3F && c < 0xD800)
            continue;
        QLatin1String entity;
        if (c == u'&')
            entity = QLatin1String("&amp;");
        else if (c == u'<')
            entity = QLatin1String("&lt;");
        else if (c == u'>')
            entity = QLatin1String("&gt;");
        else if (c == u'"' && attribute)
            entity = QLatin1String("&quot;");
        else if (c == u'\r')
            entity = QLatin1String("&#13;");
        else if (c == u'\n' && attribute)
            entity = QLatin1String("&#10;");
        else if (c == u'\t' && attribute)
            entity = QLatin1String("&#9;");
        else if (c < 0x20 && c != u'\n' && c != u'\t')
            return false;
        else if (QChar::isHighSurrogate(c)) {
            // A valid pair stays in the current run and both halves are stepped over; a lone half
            // cannot be encoded.
            if (i + 1 >= size || !data[i + 1].isLowSurrogate())
                return false;
            ++i;
            continue;
        } else if (QChar::isLowSurrogate(c) || c == 0xFFFE || c == 0xFFFF)
            return false;
        else
            continue;
        out.append(data + from, i - from);
        out.append(entity);
        from = i + 1;
    }
    out.append(data + from, size - from);
    return true;
}

bool WriteElement(QString& out, const CXmlElement& element)
{
    bool ok = true;
    out.append(QLatin1Char('<'));
    out.append(element.Name());
    // attributes are written through the element's own accessors to keep their order
    element.ForEachAttribute([&](const QString& name, const QString& value) {
        out.append(QLatin1Char(' '));
        out.append(name);
        out.append(QLatin1String("=\""));
        // The call stands before "&& ok" so that writing goes on after an earlier failure.
        ok = AppendEscaped(out, value, true) && ok;
        out.append(QLatin1Char('"'));
    });
    if (element.ChildCount() == 0 && element.Text().isEmpty()) {
        out.append(QLatin1String("/>"));
        return ok;
    }
    out.append(QLatin1Char('>'));
    // Text is written for leaves only: what stood between child elements, such as indentation, is
    // dropped.
    if (element.ChildCount() == 0)
        ok = AppendEscaped(out, element.Text(), false) && ok;
    for (int i = 0; i < element.ChildCount(); ++i)
        ok = WriteElement(out, *element.Child(i)) && ok;
    out.append(QLatin1String("</"));
    out.append(element.Name());
    out.append(QLatin1Char('>'));
    return ok;
}
} // namespace

// On false the output is still filled, but the rejected text is cut short, so the caller must
// check the result before using it.
bool CXmlElement::Write(QByteArray* xml) const
{
    // Written by hand rather than through QXmlStreamWriter: a report's document is megabytes of
    // small elements, and one conversion to UTF-8 at the end is several times quicker.
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>");
    const bool ok = WriteElement(text, *this);
    *xml = text.toUtf8();
    return ok;
}

std::unique_ptr<CXmlElement> CXmlElement::Clone() const
{
    auto copy = std::make_unique<CXmlElement>(m_name);
    copy->m_attributes = m_attributes;
    copy->m_text = m_text;
    for (const auto& child : m_children)
        copy->Append(child->Clone());
    return copy;
}

// A missing attribute and an empty one both read as empty; HasAttribute tells them apart.
QString CXmlElement::Attribute(const QString& name) const
{
    for (const auto& [key, value] : m_attributes) {
        if (key == name)
            return value;
    }
    return QString();
}

bool CXmlElement::HasAttribute(const QString& name) const
{
    for (const auto& attribute : m_attributes) {
        if (attribute.first == name)
            return true;
    }
    return false;
}

// An existing attribute keeps its place in the written order; a new one goes last.
void CXmlElement::SetAttribute(const QString& name, const QString& value)
{
    for (auto& attribute : m_attributes) {
        if (attribute.first == name) {
            attribute.second = value;
            return;
        }
    }
    m_attributes.append({name, value});
}

// Joins the leaves' texts in document order, with nothing between them.
QString CXmlElement::InnerText() const
{
    if (m_children.empty())
        return m_text;
    QString text;
    for (const auto& child : m_children)
        text += child->InnerText();
    return text;
}

CXmlElement* CXmlElement::FirstChild(const QString& name) const
{
    for (const auto& child : m_children) {
        if (child->m_name == name)
            return child.get();
    }
    return nullptr;
}

// Searches direct children only; the list does not own them.
QList<CXmlElement*> CXmlElement::Children(const QString& name) const
{
    QList<CXmlElement*> found;
    for (const auto& child : m_children) {
        if (child->m_name == name)
            found.append(child.get());
    }
    return found;
}

// The position counts only when the child is created: an existing one stays where it is. A
// negative position appends.
CXmlElement* CXmlElement::Ensure(const QString& name, int position)
{
    if (CXmlElement* existing = FirstChild(name))
        return existing;
    auto element = std::make_unique<CXmlElement>(name);
    return position < 0 ? Append(std::move(element)) : Insert(position, std::move(element));
}

CXmlElement* CXmlElement::Append(std::unique_ptr<CXmlElement> child)
{
    return Insert(ChildCount(), std::move(child));
}

CXmlElement* CXmlElement::Insert(int index, std::unique_ptr<CXmlElement> child)
{
    child->m_pParent = this;
    CXmlElement* raw = child.get();
    // An index out of range is clamped: 9 among 3 children appends.
    m_children.insert(m_children.begin() + qBound(0, index, ChildCount()), std::move(child));
    return raw;
}

// Hands ownership to the caller. Unlike Insert it does not clamp, so the index must name an
// existing child.
std::unique_ptr<CXmlElement> CXmlElement::Take(int index)
{
    std::unique_ptr<CXmlElement> child = std::move(m_children[size_t(index)]);
    m_children.erase(m_children.begin() + index);
    child->m_pParent = nullptr;
    return child;
}

void CXmlElement::RemoveChildren(const QString& name)
{
    // Runs backwards because Take shifts the later children down. The discarded result destroys
    // the child with its subtree, and pointers into it become invalid.
    for (int i = ChildCount() - 1; i >= 0; --i) {
        if (m_children[size_t(i)]->m_name == name)
            Take(i);
    }
}
