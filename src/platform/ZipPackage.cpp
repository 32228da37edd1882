#include "platform/ZipPackage.h"

#include <QFile>
#include <QSaveFile>

#include <zip.h>

#include <memory>

namespace {
QString ZipErrorText(zip_error_t* error)
{
    return QString::fromLocal8Bit(zip_error_strerror(error));
}
}  // namespace

bool ReadZipPackage(const QString& path, ZipParts* parts, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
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
    parts->clear();
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count && ok; ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0) {
            ok = false;
            break;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(QLatin1Char('/')))
            continue;
        zip_file_t* entry = zip_fopen_index(archive, zip_uint64_t(i), 0);
        QByteArray data(qsizetype(stat.size), Qt::Uninitialized);
        ok = entry && zip_fread(entry, data.data(), stat.size) == zip_int64_t(stat.size);
        if (entry)
            zip_fclose(entry);
        (*parts)[name] = data;
    }
    if (!ok)
        *error = QString::fromLocal8Bit(zip_strerror(archive));
    zip_discard(archive);
    return ok;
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
        if (!part || zip_file_add(archive, name.toUtf8().constData(), part, ZIP_FL_ENC_UTF_8) < 0) {
            if (part)
                zip_source_free(part);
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

bool WriteZipPackage(const QString& path, const ZipParts& parts, QString* error)
{
    QByteArray archive;
    if (!PackZip(parts, &archive, error))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return true;
}
