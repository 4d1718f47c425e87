#include "platform/ui/frame_presenter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QStyleOptionGraphicsItem>
#include <QWidget>
#include <QtMath>
#include <cmath>

#include "platform/ui/game_window.h"

namespace vantor::platform {
namespace {

// The frame on the scene: painted from a picture of the frame taken at its
// own pixels, so an enlarged frame shows whole pixels, never redrawn text.
class FrameItem final : public QGraphicsProxyWidget {
 public:
  FrameItem() {
    setFlag(ItemUsesExtendedStyleOption);
    setFlag(ItemIsFocusable);
  }

  void Place(const FrameFit& fit, qreal ratio) {
    fit_ = fit;
    ratio_ = ratio;
    setPos(fit.Left / ratio, fit.Top / ratio);
    setTransform(QTransform::fromScale(fit.Width / (ratio * kFrameWidth), fit.Height / (ratio * kFrameHeight)));
    update();
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) override {
    QWidget* frame = widget();
    if (!frame) return;
    const QRect all(QPoint(0, 0), frame->size());
    // A smoothed pixel reads its neighbours: take one more all round.
    const QRect exposed = option->exposedRect.toAlignedRect().adjusted(-1, -1, 1, 1) & all;
    if (exposed.isEmpty()) return;
    if (picture_.size() != all.size()) picture_ = QImage(all.size(), QImage::Format_RGB32);
    frame->render(&picture_, exposed.topLeft(), QRegion(exposed));
    painter->setRenderHint(QPainter::SmoothPixmapTransform, !fit_.Sharp());
    painter->drawImage(exposed, picture_, exposed);
  }

 protected:
  // The frame pixel the player sees under the pointer, not the nearest
  // rounding of the scaled position.
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::mousePressEvent(event);
  }
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::mouseReleaseEvent(event);
  }
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::mouseMoveEvent(event);
  }
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::mouseDoubleClickEvent(event);
  }
  void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::hoverEnterEvent(event);
  }
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override {
    OnFramePixel(*event);
    QGraphicsProxyWidget::hoverMoveEvent(event);
  }

 private:
  template <typename Event>
  void OnFramePixel(Event& event) const {
    const QPointF device = event.scenePos() * ratio_;
    const auto pixel =
        FramePointAt(fit_, static_cast<int>(std::floor(device.x())), static_cast<int>(std::floor(device.y())));
    // On the border a held button still goes to the control that was
    // pressed, outside it, as the desktop does.
    if (pixel) event.setPos(QPointF(pixel->X, pixel->Y));
  }

  QImage picture_;
  FrameFit fit_;
  qreal ratio_ = 1;
};

}  // namespace

class FramePresenter::View final : public QGraphicsView {
 public:
  View(QWidget& frame, QScreen* screen) {
    setWindowTitle(frame.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    // Every pixel is painted once: black around the frame, the frame over
    // its own rectangle; neither the window nor its viewport fills first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setScene(&scene_);
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    item_ = new FrameItem();
    item_->setWidget(&frame);
    scene_.addItem(item_);
    if (screen) setGeometry(screen->geometry());
    Refit();
  }

  FrameFit Fit() const { return fit_; }
  QWidget* Frame() const { return item_->widget(); }
  // The scene takes in what the frame owes, and the window paints it now.
  void PaintOwed() {
    QCoreApplication::sendPostedEvents(&scene_, QEvent::MetaCall);
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(this, &request);
  }
  qreal Ratio() const { return ratio_; }

 protected:
  // Only the bands the frame leaves: it covers the rest itself.
  void drawBackground(QPainter* painter, const QRectF& rect) override {
    const QRectF frame(fit_.Left / ratio_, fit_.Top / ratio_, fit_.Width / ratio_, fit_.Height / ratio_);
    // Inside its edge, so that a band at a fraction of a pixel overlaps the
    // frame rather than leaving a seam.
    const QRect covered(QPoint(qCeil(frame.left()), qCeil(frame.top())),
                        QPoint(qFloor(frame.right()) - 1, qFloor(frame.bottom()) - 1));
    const QRegion bands = QRegion(rect.toAlignedRect()).subtracted(covered);
    for (const QRect& band : bands) painter->fillRect(band, Qt::black);
  }
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    Refit();
  }
  // The desktop's close button ends the game, as Exit does.
  void closeEvent(QCloseEvent* event) override {
    event->ignore();
    if (GameWindow* window = GameWindow::Existing()) window->CloseFromDesktop();
  }

 private:
  void Refit() {
    const QSize size = viewport()->size();
    ratio_ = devicePixelRatioF() > 0 ? devicePixelRatioF() : 1.0;
    scene_.setSceneRect(0, 0, size.width(), size.height());
    fit_ = FitFrame(qRound(size.width() * ratio_), qRound(size.height() * ratio_));
    item_->Place(fit_, ratio_);
    viewport()->update();
  }

  QGraphicsScene scene_;
  FrameItem* item_ = nullptr;
  FrameFit fit_;
  qreal ratio_ = 1;
};

FramePresenter::FramePresenter(QWidget& frame, QScreen* screen) : view_(new View(frame, screen)) {}

FramePresenter::~FramePresenter() { delete view_; }

QWidget* FramePresenter::Window() const { return view_; }

void FramePresenter::Show() {
  // The frame shows inside this window only: the proxy keeps it off the desktop.
  if (QWidget* frame = view_->Frame()) frame->show();
  view_->showFullScreen();
}

void FramePresenter::Present() { view_->PaintOwed(); }

FrameFit FramePresenter::Fit() const { return view_->Fit(); }

QPoint FramePresenter::WindowPointOf(QPoint framePoint) const {
  const FramePoint device = ScreenPointOf(view_->Fit(), framePoint.x(), framePoint.y());
  const qreal ratio = view_->Ratio();
  return {static_cast<int>(std::floor(device.X / ratio)), static_cast<int>(std::floor(device.Y / ratio))};
}

bool NeedsPresenter(const QScreen* screen) {
  if (!screen) return false;
  const qreal ratio = screen->devicePixelRatio();
  const QSize size = screen->geometry().size();
  return FitFrame(qRound(size.width() * ratio), qRound(size.height() * ratio)).Factor != 1;
}

}  // namespace vantor::platform
