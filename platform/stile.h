#pragma once
// The program's style: the platform's own, but for the few standard icons that a screen makes and
// hardly ever shows (the arrow of a menu bar too narrow for its menus), which are read from their
// files only when first drawn. Reading one of them would load every image-format plugin of the
// system and the libraries behind them, at the main menu, for an arrow that is not there.

#include <QProxyStyle>

class StileLessivo : public QProxyStyle
{
    Q_OBJECT
  public:
    // On the style the platform would give (`base` null) or on `base`, which it takes over.
    explicit StileLessivo(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap quale, const QStyleOption *opzione = nullptr,
                       const QWidget *widget = nullptr) const override;

    // The icons that are read only when drawn.
    static bool differita(StandardPixmap quale);
};
