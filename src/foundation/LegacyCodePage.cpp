#include "foundation/LegacyCodePage.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>

namespace {
// Decodes with iconv; an undefined or cut-off sequence gives its first byte as Latin-1 and the
// decoding goes on after it.
QString DecodeCodePage(QByteArrayView bytes, const QByteArray& codePage)
{
    const iconv_t converter = iconv_open("UTF-16LE", codePage.constData());
    if (converter == iconv_t(-1))
        return QString::fromLatin1(bytes);
    QString text;
    char16_t buffer[256];
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char* out = reinterpret_cast<char*>(buffer);
        size_t outLeft = sizeof buffer;
        const size_t result = iconv(converter, &in, &inLeft, &out, &outLeft);
        text.append(QStringView(buffer, qsizetype((sizeof buffer - outLeft) / sizeof(char16_t))));
        if (result == size_t(-1) && errno != E2BIG) {
            text.append(QChar(uchar(*in)));
            ++in;
            --inLeft;
            iconv(converter, nullptr, nullptr, nullptr, nullptr);
        }
    }
    iconv_close(converter);
    return text;
}
} // namespace

QByteArray LegacyCodePageName(const QString& language)
{
    if (language == QLatin1String("Polish"))
        return "CP1250";
    if (language == QLatin1String("Russian"))
        return "CP1251";
    if (language == QLatin1String("Turkish"))
        return "CP1254";
    if (language == QLatin1String("Chinese"))
        return "CP936";
    if (language == QLatin1String("Korean"))
        return "CP949";
    return "CP1252";
}

QString DecodeStoredText(QByteArrayView bytes, const QString& language)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return DecodeCodePage(bytes, LegacyCodePageName(language));
}
