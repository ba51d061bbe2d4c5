// Page 4 "起小名": the nickname styles and the nickname list.
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/name_list_view.h"
#include "app/nuvelo_main.h"
#include "app/widget_helpers.h"

namespace nuvelo::app {

QWidget* NuveloMain::buildNicknamePage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QGroupBox* styles = makeGroup(QStringLiteral("分组框7"));
    auto* stylesLayout = new QHBoxLayout(styles);
    stylesLayout->addWidget(makeLabel(QStringLiteral("小名样式:")));
    nicknameStyles_ = new QButtonGroup(styles);
    using generation::NicknameStyle;
    const struct {
        NicknameStyle style;
        QString name, text;
    } radios[4] = {{NicknameStyle::AA, QStringLiteral("单选框_AA型"), QStringLiteral("AA型")},
                   {NicknameStyle::XiaoA, QStringLiteral("单选框_小A型"), QStringLiteral("小A型")},
                   {NicknameStyle::AEr, QStringLiteral("单选框_A儿型"), QStringLiteral("A儿型")},
                   {NicknameStyle::AhA, QStringLiteral("单选框_阿A型"), QStringLiteral("阿A型")}};
    for (const auto& r : radios) {
        QRadioButton* radio = makeRadio(r.name, r.text);
        nicknameStyles_->addButton(radio, static_cast<int>(r.style));
        stylesLayout->addWidget(radio);
    }
    nicknameStyles_->button(static_cast<int>(NicknameStyle::AA))->setChecked(true);
    stylesLayout->addStretch(1);
    QPushButton* generate = makeButton(QStringLiteral("按钮_起小名"), QStringLiteral("生成"));
    connect(generate, &QPushButton::clicked, this, &NuveloMain::onNicknameGenerate);
    stylesLayout->addWidget(generate);
    layout->addWidget(styles);
    nicknameList_ = makeNameList(QStringLiteral("超级列表框_小名列表"));
    layout->addWidget(listGroup(QStringLiteral("分组框8"), nicknameList_, nameListCaption()), 1);
    return page;
}

}  // namespace nuvelo::app
