// The embedded pictures and icon: headers read byte by byte, then decoded as the windows will.
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {

// A resource that can't be opened gives an empty array, so the size check at the start of each
// test fails before any byte is indexed.
QByteArray ReadResource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// Low byte first, the order BMP, GIF and ICO share: E6 01 reads as 0x01E6 = 486. The caller must
// pass an offset with two bytes left in the data.
quint16 U16(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray& data, qsizetype at) {
  return qFromLittleEndian<quint32>(data.constData() + at);
}

// Counts only pixels with alpha exactly 0. Callers compare the image's size first, so a picture
// that failed to decode never reaches the division.
double TransparentShare(const QImage& image) {
  qsizetype clear = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) clear += qAlpha(image.pixel(x, y)) == 0;
  return double(clear) / (qsizetype(image.width()) * image.height());
}

// One pixel of any opacity in the outermost rows or columns is enough for false.
bool EdgeIsTransparent(const QImage& image) {
  const int w = image.width(), h = image.height();
  for (int x = 0; x < w; ++x)
    if (qAlpha(image.pixel(x, 0)) || qAlpha(image.pixel(x, h - 1))) return false;
  for (int y = 0; y < h; ++y)
    if (qAlpha(image.pixel(0, y)) || qAlpha(image.pixel(w - 1, y))) return false;
  return true;
}

// What the block walk of a GIF finds after the header and global colour table.
struct GifBlocks {
  int images = 0;
  int localColourTables = 0;
  // The last graphic control extension decides: its transparency flag is set and its transparent
  // index is 0.
  bool transparentZero = false;
  // Stays false when bytes follow the trailer or the walk stops before reaching it.
  bool endsWithTrailer = false;
};

// Skips a chain of data sub-blocks; returns the offset just past its zero terminator, or -1.
qsizetype SkipSubBlocks(const QByteArray& data, qsizetype at) {
  while (at < data.size() && data[at] != 0) at += 1 + quint8(data[at]);
  // With 02 AA BB 00 at offset 10, the walk steps to 13, finds the zero and returns 14. Data that
  // runs out first gives -1, which ends WalkGif's loop.
  return at < data.size() ? at + 1 : -1;
}

// Takes one block per pass, so `at` must be the offset of a block's first byte, and each branch
// leaves it on the next block or stops the walk.
GifBlocks WalkGif(const QByteArray& data, qsizetype at) {
  GifBlocks found;
  while (at >= 0 && at < data.size()) {
    const quint8 introducer = quint8(data[at]);
    if (introducer == 0x3B) {
      found.endsWithTrailer = at == data.size() - 1;
      break;
    }
    if (introducer == 0x21 && at + 1 < data.size()) {
      // The flags are at offset 3, the delay takes 4 and 5, and the transparent index is at 6.
      if (quint8(data[at + 1]) == 0xF9 && at + 6 < data.size() && data[at + 2] == 4)
        found.transparentZero = (data[at + 3] & 1) && data[at + 6] == 0;
      // An extension's fixed part has a length byte of its own, so it is skipped like any other
      // sub-block, whatever the label.
      at = SkipSubBlocks(data, at + 2);
    } else if (introducer == 0x2C && at + 10 < data.size()) {
      ++found.images;
      const quint8 flags = quint8(data[at + 9]);
      at += 10;
      if (flags & 0x80) {
        ++found.localColourTables;
        // Three bytes per colour: a size field of 7 gives 3 << 8 = 768 bytes to pass over.
        at += 3 << ((flags & 7) + 1);
      }
      at = SkipSubBlocks(data, at + 1);  // past the LZW code size, then the image data
    } else {
      break;  // an unknown block: the file is damaged
    }
  }
  return found;
}

}  // namespace

// Qt Test runs each private slot as a test, and a failed check returns from its slot at once. The
// size checks therefore have to come before the reads that rely on them.
class AssetsTest : public QObject {
  Q_OBJECT

 private slots:
  void backgroundIsAPlain24BitBitmap() {
    const QByteArray bmp = ReadResource(QStringLiteral(":/assets/background.bmp"));
    QVERIFY(bmp.size() >= 54);
    QCOMPARE(bmp.left(2), QByteArray("BM"));
    QCOMPARE(U32(bmp, 14), 40u);  // BITMAPINFOHEADER
    QCOMPARE(qint32(U32(bmp, 18)), 486);
    QCOMPARE(qint32(U32(bmp, 22)), 265);  // positive: rows stored bottom-up
    QCOMPARE(U16(bmp, 28), quint16(24));
    QCOMPARE(U32(bmp, 30), 0u);   // BI_RGB, uncompressed
    QCOMPARE(U32(bmp, 46), 0u);   // no palette entries
    QCOMPARE(U32(bmp, 10), 54u);  // pixels right after the header
    // Rows are padded to four bytes: 486 * 3 = 1458 is rounded up to 1460.
    const qsizetype rowBytes = (486 * 3 + 3) / 4 * 4;
    QVERIFY(bmp.size() >= 54 + rowBytes * 265);

    const QImage image = QImage::fromData(bmp);
    QCOMPARE(image.size(), QSize(486, 265));
    QVERIFY(!image.hasAlphaChannel());
  }

  void portraitIsOneFrameGifWithTransparentZero_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("minClear");
    QTest::addColumn<double>("maxClear");
    QTest::addColumn<bool>("clearEdge");
    QTest::newRow("Tibbun") << ":/assets/tibbun.gif" << QSize(79, 81) << 0.5 << 1.0 << true;
    // False here means the edge goes unchecked, not that it must be opaque.
    QTest::newRow("player") << ":/assets/player.gif" << QSize(75, 75) << 0.25 << 0.35 << false;
  }

  void portraitIsOneFrameGifWithTransparentZero() {
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(double, minClear);
    QFETCH(double, maxClear);
    QFETCH(bool, clearEdge);

    const QByteArray gif = ReadResource(path);
    // The signature and screen descriptor take 13 bytes, the 256-entry colour table 768; the block
    // walk starts right after them.
    QVERIFY(gif.size() > 13 + 768);
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(QSize(U16(gif, 6), U16(gif, 8)), size);
    const quint8 screenFlags = quint8(gif[10]);
    QVERIFY(screenFlags & 0x80);   // a global colour table...
    QCOMPARE(screenFlags & 7, 7);  // ...of 2^(7+1) = 256 entries

    const GifBlocks blocks = WalkGif(gif, 13 + 768);
    QCOMPARE(blocks.images, 1);
    QCOMPARE(blocks.localColourTables, 0);
    QVERIFY(blocks.transparentZero);
    QVERIFY(blocks.endsWithTrailer);

    const QImage image = QImage::fromData(gif);
    QCOMPARE(image.size(), size);
    const double clear = TransparentShare(image);
    QVERIFY2(clear > minClear && clear < maxClear, qPrintable(QString::number(clear)));
    if (clearEdge) QVERIFY(EdgeIsTransparent(image));
  }

  void iconIsOneBitmapImageHalfMasked() {
    const QByteArray ico = ReadResource(QStringLiteral(":/assets/glimwick.ico"));
    QVERIFY(ico.size() >= 6 + 16);
    QCOMPARE(U16(ico, 0), quint16(0));  // reserved
    QCOMPARE(U16(ico, 2), quint16(1));  // an icon, not a cursor
    QCOMPARE(U16(ico, 4), quint16(1));  // one image
    QCOMPARE(quint8(ico[6]), quint8(32));
    QCOMPARE(quint8(ico[7]), quint8(32));
    QCOMPARE(U16(ico, 12), quint16(8));
    const quint32 length = U32(ico, 14), at = U32(ico, 18);
    // Widened before adding, so a large offset and length can't wrap round in 32 bits and pass.
    QVERIFY(qsizetype(at) + length <= ico.size());

    // A BITMAPINFOHEADER, not a PNG; the height counts the colour image and the mask.
    QCOMPARE(U32(ico, at), 40u);
    QCOMPARE(qint32(U32(ico, at + 4)), 32);
    QCOMPARE(qint32(U32(ico, at + 8)), 64);
    QCOMPARE(U16(ico, at + 14), quint16(8));
    QCOMPARE(U32(ico, at + 16), 0u);
    // In this header a count of 0 stands for the full palette, 256 colours at 8 bits.
    const quint32 colours = U32(ico, at + 32);
    QVERIFY(colours == 0 || colours == 256);

    // Header, palette and one byte per pixel come first, so the mask starts 40 + 1024 + 1024 =
    // 2088 bytes into the image.
    const qsizetype mask = at + 40 + 256 * 4 + 32 * 32;  // rows of 32 one-bit pixels, 4 bytes each
    QVERIFY(mask + 32 * 4 <= qsizetype(at) + length);
    int clearBits = 0;
    // A set mask bit leaves its pixel transparent, so the set bits count the clear pixels.
    for (qsizetype i = mask; i < mask + 32 * 4; ++i) clearBits += qPopulationCount(quint8(ico[i]));
    const double maskClear = clearBits / 1024.0;
    QVERIFY2(maskClear >= 0.4 && maskClear <= 0.6, qPrintable(QString::number(maskClear)));

    const QImage image = QImage::fromData(ico);
    QCOMPARE(image.size(), QSize(32, 32));
    // Both shares are a count over 1024, a power of two, so equal counts give exactly equal
    // doubles.
    QCOMPARE(TransparentShare(image), maskClear);  // the decoder honours the mask
    const QIcon icon(QStringLiteral(":/assets/glimwick.ico"));
    QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
  }
};

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
