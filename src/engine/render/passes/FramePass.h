#pragma once

#include "engine/render/DrawList2D.h"
#include "engine/render/WindowPicture.h"
#include "engine/render/passes/CameraPass.h"
#include "engine/render/passes/SceneEnlarger.h"

namespace pw {

struct EffectMaterial;

/// Draws a whole picture at one quality: every camera with its image effects, and the interface over them.
class FramePass {
public:
    explicit FramePass(const Quality& quality);
    ~FramePass();

    /// From the next picture on, each also draws some stand-ins, until every variant of the shaders has been drawn
    /// with once in its own state. Once that is done, this does nothing.
    void WarmUp();
    bool IsWarmingUp() const { return m_warmUp != nullptr; }

    /// The picture has the display's size, and goes to this place in the framebuffer. The 3D scene is drawn at this
    /// share of its width and height, and enlarged beneath the interface. A scene enlarged in the processor goes to the
    /// window's pixels in place of the framebuffer where they are given and have the picture's size, and then this
    /// returns true.
    bool Draw(GLuint framebuffer, glm::ivec2 origin, float sceneScale, const WindowPicture& windowPicture = {});
    const FrameStatistics& Statistics() const { return m_device.Statistics(); }

private:
    void PrepareTargets(glm::ivec2 sceneSize);
    /// Those that this picture admits, where nothing can see them.
    void DrawStandIns(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);
    /// Whether the interface goes on a layer of its own, which the smoothing lays over the picture.
    bool IsLayered(bool smooths) const;
    void DrawOverlayLayer(const DrawList2D& overlay, glm::ivec2 size, bool smooths);
    /// Smooths the scene into the framebuffer, unless told not to, and lays the interface over it. A scene smaller than
    /// the picture is smoothed at its own size first, and then enlarged under the interface.
    /// Returns whether the picture went to the window's pixels.
    bool Present(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, const DrawList2D& overlay, bool smooths,
                 bool enlarges, const WindowPicture& windowPicture = {});
    bool Enlarge(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size, const WindowPicture& windowPicture);
    void PreparePicture(glm::ivec2 size);
    /// Hands the enlarged picture to the driver, which copies it into this place of the framebuffer as it stands.
    void PutPicture(GLuint framebuffer, glm::ivec2 origin, glm::ivec2 size);
    /// Smooths the whole source into the viewport at this place in the bound framebuffer, with the interface's layer
    /// laid over the rows that it covers.
    void LayOverlayOver(const RenderTarget& source, glm::ivec2 origin, glm::ivec2 size);
    void DrawCameras();
    void ApplyEffects(const Camera& camera);
    /// Leaves the scene's samples averaged in the flat target.
    const RenderTarget& Flatten();
    /// Fills the viewport with a part of the source.
    void DrawThrough(const EffectMaterial& effect, const RenderTarget& source, const Rect& part, Features features = 0);

    GraphicsDevice m_device;
    ShapeDrawer m_shapes{m_device};
    CameraPass m_cameras{m_device, m_shapes};
    std::shared_ptr<Shader> m_smoothing = Shader::Require("Shaders/Smooth");
    std::optional<RenderTarget> m_scene;
    std::optional<RenderTarget> m_flat;
    std::optional<RenderTarget> m_overlayLayer;
    /// Those of the layer that this picture's interface may touch.
    std::vector<DrawList2D::Rows> m_overlayRows;
    /// The smaller scene, smoothed.
    std::optional<RenderTarget> m_smoothed;
    SceneEnlarger m_enlarger;
    /// What the enlargement reads, and what it makes.
    PixelBuffer m_sceneRead;
    PixelBuffer m_layerRead;
    PixelBuffer m_picture;
    /// Holds the picture for the driver's copy, in the order of a window's bytes where the driver takes that.
    GlTexture m_pictureTexture;
    GlFramebuffer m_pictureFramebuffer;
    glm::ivec2 m_pictureSize{0};
    SceneEnlarger::Order m_pictureOrder = SceneEnlarger::Order::RGBA;
    GLenum m_pictureFormat = GL_RGBA;
    /// While the stand-ins are drawn, which nobody sees.
    bool m_isOutOfSight = false;
    DrawList2D m_overlay;
    std::unique_ptr<pw::WarmUp> m_warmUp;
    bool m_isWarm = false;
};

} // namespace pw
