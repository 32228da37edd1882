#pragma once
// QSvgGenerator encodes a picture as PNG each time it is drawn, and a drawing shows the same few
// pictures in many boxes. While a drawing's SVG is made, each distinct picture is drawn as a
// one-pixel stand-in; once the SVG is complete each stand-in's data is replaced by its picture's,
// encoded once. The file is byte for byte the one drawing the pictures themselves gives, as the
// generator writes an image's place from the target alone and its data from the image alone.
#include <QByteArray>
#include <QImage>
#include <QList>

class QPaintDevice;
class QPainter;

class CSvgPictureStandIns {
public:
    // Stands in for the pictures painted on the generator, on this thread, until it goes.
    explicit CSvgPictureStandIns(const QPaintDevice* generator);
    ~CSvgPictureStandIns();
    CSvgPictureStandIns(const CSvgPictureStandIns&) = delete;
    CSvgPictureStandIns& operator=(const CSvgPictureStandIns&) = delete;

    // The SVG with every stand-in's data replaced by its picture's.
    QByteArray Restore(QByteArray svg) const;

    // What to draw for the picture with the painter: its stand-in while the painter draws on a
    // generator stood in for, the picture itself otherwise.
    static QImage ToDraw(const QPainter& painter, const QImage& picture);

private:
    struct StandIn {
        QImage picture;
        QByteArray data;  // the stand-in's PNG in base 64, as the generator writes it
    };
    QImage StandInFor(const QImage& picture);

    const QPaintDevice* m_pGenerator;
    CSvgPictureStandIns* m_pOuter;
    QList<StandIn> m_standIns;
};
