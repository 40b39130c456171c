// The blur pass's draws: how many, at which offsets, into which targets, and the texture it leaves.
#include "game/app/KawaseBlur.h"

#include "engine/render/Renderer.h"
#include "engine/render/ShaderGlobals.h"

#include <gtest/gtest.h>

#include <vector>

using Brindell::Zintar2::App::KawaseBlur;
using Brindell::Zintar2::App::KawaseBlurSettings;
using Engine::CommandBuffer;

namespace
{
// The "_offset" each blit of the last run was drawn with.
std::vector<float> Offsets(const CommandBuffer& _buffer)
{
    // Replays the command list in order. An offset stays in force until the next one is set, so
    // each blit is paired with the last value set before it, or with 0 if there was none.
    std::vector<float> offsets;
    float offset = 0.0f;
    for (const CommandBuffer::Command& command : _buffer.Commands())
    {
        if (command.type == CommandBuffer::CommandType::SetGlobalFloat && command.name == "_offset")
            offset = command.value;
        if (command.type == CommandBuffer::CommandType::Blit)
            offsets.push_back(offset);
    }
    return offsets;
}
} // namespace

TEST(KawaseBlur, EachPassCountGivesItsDrawsAndOffsets)
{
    struct Case
    {
        int passes;
        std::vector<float> offsets;
    };
    // The last draw's offset is the pass count less a half: 0.5, 1.5, 2.5, 3.5. The draws before
    // it start at 1.5 and go up by 1 from the second on, so 4 passes give 1.5, 1.5, 2.5 and then
    // 3.5. One pass still takes two draws, since the first and the last are separate.
    const std::vector<Case> cases = {
        {1, {1.5f, 0.5f}},
        {2, {1.5f, 1.5f}},
        {3, {1.5f, 1.5f, 2.5f}},
        {4, {1.5f, 1.5f, 2.5f, 3.5f}},
    };
    for (const Case& c : cases)
    {
        KawaseBlurSettings settings;
        settings.blurPasses = c.passes;
        KawaseBlur blur(settings);
        Engine::Renderer renderer;
        renderer.BeginFrame(1280, 720);
        blur.Execute(renderer, nullptr);
        EXPECT_EQ(Offsets(blur.Pass().LastCommands()), c.offsets) << c.passes << " passes";
        // The command list tells what was recorded; the renderer's own records tell what was
        // drawn. Counting the full-screen draws with the blur's material makes sure that the two
        // agree.
        std::size_t draws = 0;
        for (const Engine::DrawRecord& record : renderer.Records())
            draws += record.kind == Engine::DrawKind::FullScreen && record.material == "KawaseBlur" ? 1u : 0u;
        EXPECT_EQ(draws, c.offsets.size()) << c.passes << " passes";
    }
}

TEST(KawaseBlur, TheLastDrawLeavesTheBlurredTextureUnderItsNameOrGoesBackToTheFrame)
{
    KawaseBlurSettings settings;
    settings.blurPasses = 3;
    settings.downSample = 4;
    KawaseBlur blur(settings);
    Engine::Renderer renderer;
    renderer.BeginFrame(1280, 720);
    // Cleared before the run, so the texture found under the name at the end can only be the one
    // this run has set.
    Engine::ShaderGlobals::Clear();
    blur.Execute(renderer, nullptr);
    // The targets are the camera's size over the down-sampling.
    ASSERT_NE(blur.Pass().TmpRT1(), nullptr);
    // 1280 / 4 = 320 across and 720 / 4 = 180 down.
    EXPECT_EQ(blur.Pass().TmpRT1()->Width(), 320);
    EXPECT_EQ(blur.Pass().TmpRT1()->Height(), 180);
    const auto& commands = blur.Pass().LastCommands().Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(blur.Pass().LastCommands().Name(), "KawaseBlur");
    // The list opens with an offset and then the first blit, which reads the camera's picture; the
    // indices used below rest on this order.
    EXPECT_TRUE(commands.front().type == CommandBuffer::CommandType::SetGlobalFloat);
    EXPECT_TRUE(commands[1].source.IsCameraTarget());
    const CommandBuffer::Command& last = commands.back();
    ASSERT_TRUE(last.type == CommandBuffer::CommandType::SetGlobalTexture);
    EXPECT_EQ(last.name, "_blurTexture");
    // Each step reads what the one before it wrote; the texture is what the last one wrote.
    for (std::size_t i = 3; i < commands.size(); ++i)
        if (commands[i].type == CommandBuffer::CommandType::Blit)
        {
            std::size_t previous = i - 1;
            while (commands[previous].type != CommandBuffer::CommandType::Blit)
                --previous;
            EXPECT_EQ(commands[i].source, commands[previous].destination);
            // A pass must not read the target it is drawing into, which is why the blur swaps
            // between two textures.
            EXPECT_NE(commands[i].source, commands[i].destination);
        }
    // The last command only publishes the texture, so the last blit is the one just before it.
    EXPECT_EQ(last.source, commands[commands.size() - 2].destination);
    EXPECT_NE(Engine::ShaderGlobals::GetTexture("_blurTexture"), nullptr);

    // The same 3 passes at a quarter of the size, but now the last command is a blit to the
    // camera's target and no texture is published after it. The offsets must not change with the
    // destination.
    settings.copyToFrameBuffer = true;
    KawaseBlur back(settings);
    back.Execute(renderer, nullptr);
    EXPECT_TRUE(back.Pass().LastCommands().Commands().back().destination.IsCameraTarget());
    EXPECT_EQ(Offsets(back.Pass().LastCommands()), (std::vector<float>{1.5f, 1.5f, 2.5f}));
}
