#include "platform/ZipPackage.h"

#include "platform/AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

#include <memory>

namespace {
// A template is a few hundred kilobytes; anything far beyond is damaged or not ours, and is
// refused before it fills the memory (a small archive may unpack to gigabytes).
constexpr qint64 kMaxArchiveSize = 64 * 1024 * 1024;
constexpr zip_int64_t kMaxEntries = 10000;
constexpr zip_uint64_t kMaxPartSize = 64 * 1024 * 1024;
constexpr zip_uint64_t kMaxUnpackedSize = 256 * 1024 * 1024;

QString ZipErrorText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}
}  // namespace

bool ReadZipPackage(const QString& path, ZipParts* parts, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        *error = QStringLiteral("it is not a file");
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    if (file.size() > kMaxArchiveSize) {
        *error = QStringLiteral("it is larger than %1 MB").arg(kMaxArchiveSize / (1024 * 1024));
        return false;
    }
    // read() makes room for as many bytes as it is asked for, so it is asked for the file's size
    // (one more shows a file that grew meanwhile), not for the limit.
    const QByteArray bytes = file.read(file.size() + 1);
    if (bytes.size() > kMaxArchiveSize) {
        *error = QStringLiteral("it is larger than %1 MB").arg(kMaxArchiveSize / (1024 * 1024));
        return false;
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* source = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &zipError);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (!archive) {
        *error = ZipErrorText(&zipError);
        if (source)
            zip_source_free(source);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    bool ok = true;
    QString refusal;
    parts->clear();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count > kMaxEntries)
        refusal = QStringLiteral("it holds more than %1 files").arg(kMaxEntries);
    zip_uint64_t unpacked = 0;
    for (zip_int64_t i = 0; i < count && ok && refusal.isEmpty(); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) {
            ok = false;
            break;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        // the stated size is checked again by the read, which must give exactly that many bytes
        if (!(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxPartSize || stat.size > kMaxUnpackedSize - unpacked) {
            refusal = QStringLiteral("its part \"%1\" is too large or of no stated size").arg(name);
            break;
        }
        unpacked += stat.size;
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        char beyond = 0;
        ok = entry && zip_fread(entry, data.data(), stat.size) == zip_int64_t(stat.size)
            && zip_fread(entry, &beyond, 1) == 0;
        if (entry)
            zip_fclose(entry);
        (*parts)[name] = data;
    }
    if (!ok)
        *error = QString::fromLocal8Bit(zip_strerror(archive));
    else if (!refusal.isEmpty())
        *error = refusal;
    zip_discard(archive);
    if (!ok || !refusal.isEmpty())
        parts->clear();
    return ok && refusal.isEmpty();
}

bool PackZip(const ZipParts& parts, QByteArray* archiveBytes, QString* error)
{
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError) : nullptr;
    if (!archive) {
        *error = ZipErrorText(&zipError);
        if (buffer)
            zip_source_free(buffer);
        zip_error_fini(&zipError);
        return false;
    }
    zip_error_fini(&zipError);
    // the buffer must outlive the archive's close, which writes into it
    zip_source_keep(buffer);

    QStringList names = parts.keys();
    const QString contentTypes = QStringLiteral("[Content_Types].xml");
    if (names.removeOne(contentTypes))
        names.prepend(contentTypes);
    bool ok = true;
    for (const QString& name : names) {
        const QByteArray& data = parts[name];
        // libzip reads the data at close time; the map outlives that
        zip_source_t* part = zip_source_buffer(archive, data.constData(), zip_uint64_t(data.size()), 0);
        const zip_int64_t index =
            part ? zip_file_add(archive, name.toUtf8().constData(), part, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (part)
                zip_source_free(part);
            ok = false;
            break;
        }
        // The fastest deflate: a document's text and markup shrink nearly as well as at the
        // default level, in a fraction of the time.
        if (zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 1) < 0) {
            ok = false;
            break;
        }
    }
    if (!ok) {
        *error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    }
    if (zip_close(archive) != 0) {
        *error = QString::fromLocal8Bit(zip_strerror(archive));
        zip_discard(archive);
        zip_source_free(buffer);
        return false;
    }
    ok = zip_source_open(buffer) == 0;
    zip_stat_t stat;
    ok = ok && zip_source_stat(buffer, &stat) == 0;
    if (ok) {
        archiveBytes->resize(qsizetype(stat.size));
        ok = zip_source_read(buffer, archiveBytes->data(), stat.size) == zip_int64_t(stat.size);
        zip_source_close(buffer);
    }
    if (!ok)
        *error = ZipErrorText(zip_source_error(buffer));
    zip_source_free(buffer);
    return ok;
}

bool WriteZipPackage(const QString& path, const ZipParts& parts, QString* error, FileWriteOutcome* written)
{
    QByteArray archive;
    if (!PackZip(parts, &archive, error))
        return false;
    if (!WriteFileAtomically(path, archive, written)) {
        *error = QStringLiteral("the file could not be written completely to the disk");
        return false;
    }
    return true;
}
