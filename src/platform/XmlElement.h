#pragma once
// A small element tree for the parts of an office package: read with QXmlStreamReader, written
// back as UTF-8. Names are kept as written (prefix included), namespace
// declarations as "xmlns" attributes, so a part comes back as it went in.
#include <QByteArray>
#include <QList>
#include <QString>

#include <memory>
#include <vector>

class CXmlElement {
public:
    explicit CXmlElement(const QString& name = QString());
    CXmlElement(const CXmlElement&) = delete;
    CXmlElement& operator=(const CXmlElement&) = delete;

    // The root of the text, or null with the reader's message in *error.
    static std::unique_ptr<CXmlElement> Parse(const QByteArray& xml, QString* error);
    // The element as a standalone document in UTF-8; false when a text holds a character XML 1.0
    // does not allow.
    bool Write(QByteArray* xml) const;

    std::unique_ptr<CXmlElement> Clone() const;

    const QString& Name() const { return m_name; }
    QString Attribute(const QString& name) const;
    void SetAttribute(const QString& name, const QString& value);
    bool HasAttribute(const QString& name) const;
    template <typename F> void ForEachAttribute(F visit) const
    {
        for (const auto& [name, value] : m_attributes)
            visit(name, value);
    }

    // Text content; an element holds either text or child elements.
    const QString& Text() const { return m_text; }
    void SetText(const QString& text) { m_text = text; }
    // All text below the element, in document order.
    QString InnerText() const;

    CXmlElement* Parent() const { return m_pParent; }
    int ChildCount() const { return int(m_children.size()); }
    CXmlElement* Child(int index) const { return m_children[size_t(index)].get(); }
    CXmlElement* FirstChild(const QString& name) const;
    QList<CXmlElement*> Children(const QString& name) const;
    // The first child of that name, created at the given position (the end when -1) when missing.
    CXmlElement* Ensure(const QString& name, int position = -1);

    CXmlElement* Append(std::unique_ptr<CXmlElement> child);
    CXmlElement* Append(const QString& name) { return Append(std::make_unique<CXmlElement>(name)); }
    CXmlElement* Insert(int index, std::unique_ptr<CXmlElement> child);
    std::unique_ptr<CXmlElement> Take(int index);
    void RemoveChildren(const QString& name);

private:
    QString m_name;
    QList<QPair<QString, QString>> m_attributes;
    QString m_text;
    std::vector<std::unique_ptr<CXmlElement>> m_children;
    CXmlElement* m_pParent = nullptr;
};
