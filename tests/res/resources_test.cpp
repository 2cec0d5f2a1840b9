// The generated pictures and sounds as the game loads them: the two resource
// files, the compiled-in bitmaps and the wave files beside the executable.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "own_resources.h"
#include "wav_check.h"

namespace {

// Folder of the built program, given by the build as a string literal; both resource files and the
// wav folder are found under it.
const QString kBin = QStringLiteral(QUILLAN_BIN_DIR);

// Registers the two resource files and the compiled-in bitmaps once.
bool Registered() {
  // Function-local statics run once, on the first call, so later tests reuse the result; the &&
  // stops before registering avatar.rcc when CardImg.rcc fails.
  static const bool registered = QResource::registerResource(kBin + "/CardImg.rcc") &&
                                 QResource::registerResource(kBin + "/avatar.rcc");
  // The comma operator runs InitOwnResources, which yields nothing, and makes the whole expression
  // true, so it too runs only once.
  static const bool own = (InitOwnResources(), true);
  return registered && own;
}

// EXPECT rather than ASSERT lets the calling test go on after a failed registration; a missing
// path gives a null image, whose size checks then fail. Converting to ARGB32 puts PNGs and JPEGs
// alike in one 32-bit format with alpha before pixels are compared.
QImage Load(const QString& path) {
  EXPECT_TRUE(Registered());
  return QImage(path).convertToFormat(QImage::Format_ARGB32);
}

// Mean absolute channel difference of two pictures of one size, 0..255.
double Difference(const QImage& a, const QImage& b) {
  // Both pictures must be the same size; only a's width and height are walked. The sum over four
  // channels is divided by four times the pixel count, so one pixel differing only by full alpha
  // (255) gives 63.75.
  double sum = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
    }
  return sum / (4.0 * a.width() * a.height());
}

TEST(CardImages, SixtyFourPicturesOf128x169WithRoundedCorners) {
  ASSERT_TRUE(Registered());
  // Ids 1001 to 1064 are 64 pictures, so the folder must hold exactly these and nothing more.
  EXPECT_EQ(QDir(":/CardImg").entryList().size(), 64);
  for (int id = 1001; id <= 1064; ++id) {
    SCOPED_TRACE(id);
    const QImage img = Load(QString(":/CardImg/%1.png").arg(id));
    ASSERT_EQ(img.size(), QSize(128, 169));
    // The outermost corner pixels must be fully transparent and the centre (64, 84) fully opaque,
    // which rounded corners on an opaque card satisfy.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "corner outside the outline";
    EXPECT_EQ(qAlpha(img.pixel(127, 168)), 0);
    EXPECT_EQ(qAlpha(img.pixel(64, 84)), 255);
  }
}

TEST(CardImages, HeartsAndDiamondsAreRedSpadesAndClubsBlack) {
  for (int picture = 0; picture < 52; ++picture) {
    SCOPED_TRACE(picture);
    // Pictures run in groups of four; picture 6 gives 6 % 4 = 2 and slot 1, so it must be red,
    // while picture 5 gives slot 2 and must be black.
    const int slot = 3 - picture % 4;  // slot 1 hearts, 3 diamonds
    const QImage img = Load(QString(":/CardImg/%1.png").arg(1001 + picture));
    int red = 0, black = 0;
    for (int y = 5; y < 52; ++y)  // the top-left index: rank and suit
      for (int x = 3; x < 25; ++x) {
        const QRgb p = img.pixel(x, y);
        // A pixel counts as red or as black only when clearly so; mid tones and white fall in
        // neither, so antialiased edges do not spoil the zero counts.
        if (qRed(p) > 150 && qGreen(p) < 90 && qBlue(p) < 90) ++red;
        if (qRed(p) < 80 && qGreen(p) < 80 && qBlue(p) < 80) ++black;
      }
    if (slot == 1 || slot == 3) {
      EXPECT_GT(red, 60);
      EXPECT_EQ(black, 0);
    } else {
      EXPECT_GT(black, 60);
      EXPECT_EQ(red, 0);
    }
  }
}

// The table keeps the top left corner (0, 0)-(24, 50) of every face-up card
// uncovered: rank and suit must lie within it, and nothing else just beside
// or below it.
TEST(CardImages, TheIndexLiesWithinTheTopLeftCornerTheTableKeepsUncovered) {
  // Ink is any mostly opaque pixel with at least one channel below 200, that is anything but near
  // white or see-through.
  const auto ink = [](QRgb p) { return qAlpha(p) > 128 && (qRed(p) < 200 || qGreen(p) < 200 || qBlue(p) < 200); };
  for (int picture = 0; picture < 52; ++picture) {
    SCOPED_TRACE(picture);
    const QImage img = Load(QString(":/CardImg/%1.png").arg(1001 + picture));
    int inside = 0;
    for (int y = 2; y < 60; ++y)
      for (int x = 2; x < 26; ++x) {
        if (!ink(img.pixel(x, y))) continue;
        // The scan covers x 2..25 and y 2..59; ink at x 24 or 25, or at y 50 and below, is
        // reported as lying outside the kept corner.
        if (x < 24 && y < 50)
          ++inside;
        else
          ADD_FAILURE() << "ink at " << x << "," << y;
      }
    // More than 100 inked pixels inside makes sure the rank and suit are really drawn there, not
    // merely absent elsewhere.
    EXPECT_GT(inside, 100);
  }
}

TEST(CardImages, TenBacksDifferAtAGlance) {
  std::vector<QImage> thumbs;
  // Ids 1055 to 1064 are the ten backs; shrinking each to 16×21 keeps only broad colour and shape,
  // so all 45 pairs must still differ by more than 20.
  for (int id = 1055; id <= 1064; ++id)
    thumbs.push_back(Load(QString(":/CardImg/%1.png").arg(id))
                         .scaled(16, 21, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
  for (std::size_t i = 0; i < thumbs.size(); ++i)
    for (std::size_t j = i + 1; j < thumbs.size(); ++j)
      EXPECT_GT(Difference(thumbs[i], thumbs[j]), 20.0) << "backs " << i << " and " << j;
}

TEST(Avatars, EachOfTheTwentyNineHasItsMasterAndFourDrawnSizes) {
  ASSERT_TRUE(Registered());
  // Twenty-nine ids, 2015 to 2043, each with a 144-pixel master and four sizes, give 145 entries.
  EXPECT_EQ(QDir(":/avatar").entryList().size(), 29 * 5);
  for (int id = 2015; id <= 2043; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(Load(QString(":/avatar/%1.png").arg(id)).size(), QSize(144, 144));
    for (int size : {16, 36, 50, 72}) {
      const QImage img = Load(QString(":/avatar/%1-%2.png").arg(id).arg(size));
      ASSERT_EQ(img.size(), QSize(size, size));
      EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "rounded corner at " << size;
      EXPECT_EQ(qAlpha(img.pixel(size / 2, size / 2)), 255);
    }
  }
}

TEST(Avatars, SixteenPixelPicturesAreToldApart) {
  std::vector<QImage> small;
  // The 29 sixteen-pixel avatars make 406 pairs, and each must differ by more than 25.
  for (int id = 2015; id <= 2043; ++id) small.push_back(Load(QString(":/avatar/%1-16.png").arg(id)));
  for (std::size_t i = 0; i < small.size(); ++i)
    for (std::size_t j = i + 1; j < small.size(); ++j)
      EXPECT_GT(Difference(small[i], small[j]), 25.0) << "avatars " << i << " and " << j;
}

struct Picture {
  int id;
  int w;
  int h;
};

TEST(OwnBitmaps, EveryNumberedPictureHasItsSize) {
  std::vector<Picture> pictures = {{128, 256, 256}, {159, 380, 169}, {165, 32, 32},
                                   {169, 500, 227}, {175, 119, 18},  {176, 486, 315},
                                   {177, 74, 28},   {214, 120, 35}};
  for (int id : {144, 145, 146}) pictures.push_back({id, 50, 50});
  for (int id : {160, 161, 162}) pictures.push_back({id, 800, 519});
  // Of ids 178..212, all but 198 and 206 are 74×28, 33 pictures in all.
  for (int id = 178; id <= 212; ++id)
    if (id != 198 && id != 206) pictures.push_back({id, 74, 28});
  for (int id : {300, 301, 302}) pictures.push_back({id, 74, 28});  // 取消托管
  // Of ids 215..237, all but 224 and 234 are 120×35, 21 pictures.
  for (int id = 215; id <= 237; ++id)
    if (id != 224 && id != 234) pictures.push_back({id, 120, 35});
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.id);
    EXPECT_EQ(Load(QString(":/res/%1.png").arg(p.id)).size(), QSize(p.w, p.h));
  }
}

TEST(OwnBitmaps, MasksAreOpaqueBlackInsideAndClearOutsideAndCoverTheirButtons) {
  const std::vector<std::pair<int, std::vector<int>>> masks = {
      {177, {178, 179, 180, 181, 186, 194, 197, 203, 207, 212, 300}},
      {214, {215, 220, 221, 225, 227, 233, 237}}};
  for (const auto& [maskId, buttons] : masks) {
    SCOPED_TRACE(maskId);
    const QImage mask = Load(QString(":/res/%1.png").arg(maskId));
    EXPECT_EQ(qAlpha(mask.pixel(0, 0)), 0);
    EXPECT_EQ(mask.pixel(mask.width() / 2, mask.height() / 2), qRgba(0, 0, 0, 255));
    for (int y = 0; y < mask.height(); ++y)
      for (int x = 0; x < mask.width(); ++x) {
        const QRgb m = mask.pixel(x, y);
        // Every mask pixel is either fully clear or opaque black; ASSERT stops at the first stray
        // pixel instead of flooding the output.
        ASSERT_TRUE(qAlpha(m) == 0 || m == qRgba(0, 0, 0, 255)) << x << "," << y;
      }
    // Each listed button must be opaque (alpha at least 128) wherever its mask is not clear, so
    // the mask's shape never shows a hole in the button.
    for (int id : buttons) {
      const QImage face = Load(QString(":/res/%1.png").arg(id));
      int bare = 0;  // pixels inside the mask that the picture leaves see-through
      for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
          if (qAlpha(mask.pixel(x, y)) && qAlpha(face.pixel(x, y)) < 128) ++bare;
      EXPECT_EQ(bare, 0) << "button " << id;
    }
  }
}

// Height of the first letter or digit of a button's words: its capital height.
int FirstGlyphHeight(const QImage& face, int textLeft) {
  // Dark means nearly opaque and with gray below 95.
  const auto dark = [&](int x, int y) {
    const QRgb p = face.pixel(x, y);
    return qAlpha(p) > 200 && qGray(p) < 95;
  };
  // Inside the rim, whose border is dark too.
  const QRect inside = face.rect().adjusted(std::max(4, textLeft), 4, -4, -4);
  // Columns are walked left to right and each column top to bottom, so the first dark pixel met
  // belongs to the leftmost glyph.
  for (int x = inside.left(); x <= inside.right(); ++x)
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (!dark(x, y)) continue;
      // The glyph is the dark pixels joined to this one.
      std::vector<QPoint> todo{{x, y}};
      std::set<std::pair<int, int>> seen{{x, y}};
      int top = y, bottom = y;
      while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        top = std::min(top, p.y());
        bottom = std::max(bottom, p.y());
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            const QPoint q(p.x() + dx, p.y() + dy);
            // Neighbours in all eight directions are joined; the set keeps each pixel from being
            // queued twice, and the containment test keeps the fill off the rim.
            if (inside.contains(q) && dark(q.x(), q.y()) && seen.insert({q.x(), q.y()}).second) todo.push_back(q);
          }
      }
      // The height is the vertical extent of the joined pixels: a glyph spanning rows 10 to 20
      // gives 11. No dark pixel at all gives 0.
      return bottom - top + 1;
    }
  return 0;
}

// Buttons that stand together show their English words at one size, however
// long the words of each.
TEST(OwnBitmaps, EachRowOfEnglishButtonsSharesOneSize) {
  struct Row {
    const char* name;
    std::vector<int> normals;
    int textLeft;
  };
  const Row rows[] = {{"bid", {178, 182, 190, 194}, 0},      {"turn", {202, 186, 197}, 0},
                      {"result", {207, 210}, 0},             {"game type", {223, 217, 220}, 0},
                      {"level", {227, 230, 233}, 28}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<int> heights;
    for (int id : row.normals) heights.push_back(FirstGlyphHeight(Load(QString(":/res/en/%1.png").arg(id)), row.textLeft));
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    // Every height must exceed 6 pixels and all in a row must lie within one pixel of each other.
    EXPECT_GT(*low, 6);
    EXPECT_LE(*high - *low, 1) << ::testing::PrintToString(heights);
  }
}

TEST(FinerPictures, WhatTheTableShowsLargeIsDrawnAgainFinerAndLooksTheSame) {
  // Each finer copy, its scale, and the plain picture it repeats.
  struct Fine {
    QString path;
    int scale;
    QString plain;
  };
  std::vector<Fine> fine;
  // Cards are drawn at three times their size, 128×169 becoming 384×507; avatars at twice, 144
  // becoming 288.
  for (int id = 1001; id <= 1052; ++id) fine.push_back({QString(":/hd/CardImg/%1.png").arg(id), 3, QString(":/CardImg/%1.png").arg(id)});
  for (int id = 1055; id <= 1064; ++id) fine.push_back({QString(":/hd/CardImg/%1.png").arg(id), 3, QString(":/CardImg/%1.png").arg(id)});
  for (int id = 2015; id <= 2043; ++id) fine.push_back({QString(":/hd/avatar/%1.png").arg(id), 2, QString(":/avatar/%1.png").arg(id)});
  for (int id : {144, 145, 146, 177, 178, 179, 180, 181, 182, 183, 184, 185, 186, 187, 188, 189, 190, 191, 192, 193,
                 194, 195, 196, 197, 199, 200, 201, 202, 203, 204, 205})
    fine.push_back({QString(":/hd/res/%1.png").arg(id), 4, QString(":/res/%1.png").arg(id)});
  // These three are JPEG copies at twice 800×519, compared with their PNG originals.
  for (int id : {160, 161, 162}) fine.push_back({QString(":/hd/res/%1.jpg").arg(id), 2, QString(":/res/%1.png").arg(id)});
  for (const Fine& f : fine) {
    SCOPED_TRACE(f.path.toStdString());
    const QImage plain = Load(f.plain);
    const QImage img = Load(f.path);
    ASSERT_EQ(img.size(), plain.size() * f.scale);
    // Brought down to the plain size it is the same picture.
    const QImage down = img.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(Difference(down, plain), 12.0);
  }
}

TEST(Sounds, EveryWaveIsShortCleanPcm) {
  for (const char* name : {"outcard", "pass", "pass2", "dig1", "dig2", "dig3", "up", "down", "win",
                           "lose", "changeVP"}) {
    SCOPED_TRACE(name);
    WavFile wav;
    const std::string error = ReadPcmWav((kBin + "/wav/" + name + ".wav").toStdString(), wav);
    ASSERT_EQ(error, "");
    // Duration is the sample count over the rate: 22050 samples at 44100 Hz is half a second.
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100);
    const double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
    EXPECT_GT(seconds, 0.03);
    EXPECT_LT(seconds, 2.0);
    // Faded ends: no click when the sound starts or is cut off at its end.
    EXPECT_LT(std::abs(wav.samples.front()), 300);
    EXPECT_LT(std::abs(wav.samples.back()), 300);
    int peak = 0;
    // The int cast before abs keeps the magnitude of -32768 representable.
    for (std::int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "audible";
    // The peak must lie between 8000 and 32000.
    EXPECT_LT(peak, 32000) << "not clipped";
  }
}

TEST(Sounds, MalformedFilesAreReportedNotRead) {
  const std::string dir = testing::TempDir();
  struct Case {
    const char* bytes;
    std::size_t size;
    const char* error;
  };
  // A RIFF size field counts the bytes after its first eight: 4 matches the 12-byte second file, 8
  // does not match the third, and 12 matches the 20-byte fourth, whose data chunk claims 16 bytes
  // with none left. The first case is an empty file.
  const Case cases[] = {{"", 0, "not RIFF/WAVE"},
                        {"RIFF\x04\0\0\0WAVE", 12, "no data chunk"},
                        {"RIFF\x08\0\0\0WAVE", 12, "RIFF size does not match the file"},
                        {"RIFF\x0c\0\0\0WAVEdata\x10\0\0\0", 20, "chunk runs past the end"}};
  for (const Case& c : cases) {
    const std::string path = dir + "/bad.wav";
    // One path is reused, and "wb" truncates it, so each case reads only its own bytes.
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(c.bytes, 1, c.size, f);
    std::fclose(f);
    WavFile wav;
    EXPECT_EQ(ReadPcmWav(path, wav), c.error);
  }
}

}  // namespace

// The desktop's icon set, drawn for the package beside the compiled-in icon.
namespace {

const QString kIcons = QStringLiteral(QUILLAN_ICONS_DIR);
const QString kIconName = QStringLiteral(QUILLAN_APP_ID);

QImage DesktopIcon(int size) {
  // The path follows the freedesktop icon-theme layout of size folders, each with an apps folder
  // beneath.
  return QImage(QString("%1/%2x%2/apps/%3.png").arg(kIcons).arg(size).arg(kIconName))
      .convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

TEST(DesktopIcons, EachSizeIsDrawnAtThatSizeLikeTheWindowIcon) {
  for (int size : {48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const QImage icon = DesktopIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "rounded corner";
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
  }
  // The 256-pixel desktop icon must be pixel-identical to the 256×256 compiled-in picture 128.
  EXPECT_EQ(Difference(DesktopIcon(256), Load(":/res/128.png")), 0.0);
}

TEST(DesktopIcons, ScalableIconIsPureVectorAndRendersAsThePicture) {
  QFile file(QString("%1/scalable/apps/%2.svg").arg(kIcons, kIconName));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray svg = file.readAll();
  // Embedded bitmaps would blur, and text would depend on the fonts installed.
  EXPECT_FALSE(svg.contains("<image"));
  EXPECT_FALSE(svg.contains("<text"));
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 256, 256));
  // Rendering onto a transparent 256×256 image, the size of the view box, lets the result be
  // compared pixel for pixel with the 256 PNG.
  QImage rendered(256, 256, QImage::Format_ARGB32);
  rendered.fill(Qt::transparent);
  QPainter p(&rendered);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p);
  // Ending the painter finishes drawing before the image is read.
  p.end();
  EXPECT_LT(Difference(rendered, DesktopIcon(256)), 2.0);
}
