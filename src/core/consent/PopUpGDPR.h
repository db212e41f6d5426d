#pragma once

#include "base/math/Color.h"
#include "core/consent/GDPRData.h"
#include "core/ui/PopUpBase.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace pw {

class Button;
class Text;

/// Presents the policy and takes the player's answer. After a yes it stays open, to say how to take that back.
class PopUpGDPR : public PopUpBase {
public:
    static void Describe(Fields<PopUpGDPR>& fields);

    void Configure(std::shared_ptr<const GDPRData> data);
    void OnTickPressed();
    void OnAgreePressed(bool agreed);
    void OnLinkPressed(const std::string& link);

private:
    void OnCreate() override;
    void AddParagraph(const std::string& key, bool isFirst);
    void AddLink(const GDPRData::BodyLink& link, bool isFirst);
    Ref<Text> AddCopy(const Text& original);
    void ShowAgreeable(bool isAgreeable);
    void ShowHowToRevoke();

    Ref<Text> m_title;
    Ref<Text> m_body;
    Ref<Text> m_link;
    Ref<Text> m_footer;
    Ref<SceneObject> m_textGroup;
    Ref<SceneObject> m_tick;
    Ref<Button> m_ok;
    Ref<Text> m_textOk;
    Ref<SceneObject> m_acceptGroup;
    Ref<SceneObject> m_revokeGroup;
    Ref<SceneObject> m_noThanks;

    std::shared_ptr<const GDPRData> m_data;
    Color m_textOkStartColor;
    // A locked agree button wears its own face: a grey tint over its colour would look soiled, not unavailable.
    std::shared_ptr<Sprite> m_okLockedSprite;
    std::shared_ptr<Sprite> m_okSprite;
    std::vector<Ref<Text>> m_text; // what goes once the player has agreed
};

} // namespace pw
