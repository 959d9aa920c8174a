// Drawing of a model: the two passes with the transparent pass's blend
// states saved and restored around the whole model, and each node's draw
// (mesh groups with their textures and materials, frames with their
// transforms), with the reload request a lost draw raises.
#include <vector>

#include "media/XDX_Direct3DxFile.h"

namespace {

// The device's answer to a draw whose surfaces must be made again.
constexpr HRESULT Xf_Draw_Reload = 0x20;

// A null framework counts as logging off, so callers can pass a node's framework unchecked.
bool Xf_Logging_On(const TXDirectX* framework) {
  return framework && framework->LogType != dxlogNone;
}

void Xf_Log_Result(TXDirectX* framework, const char* call, HRESULT code) {
  if (Xf_Logging_On(framework))
    framework->WriteLog(std::string("*** ERROR: ") + call + " HRESULT = " + std::to_string(code) +
                        " ***");
}

}  // namespace

// Both passes walk the same tree and a mesh draws in just one of them, so the opaque meshes are on
// the device before the transparent ones blend over them. The device's state is read before the
// first pass because the nodes replace texture, material and world matrix as they draw. An
// inactive component, or one without a tree or a framework, returns 0 without touching the device.
HRESULT TXDirect3DxFile::Render() {
  if (!m_active || !m_root || !m_framework) return 0;
  TDisplay_Device& device = m_framework->Device();
  const D3DMATERIAL7 material = device.GetMaterial();
  const int texture = device.GetTexture();
  const D3DMATRIX world = device.GetTransform(D3DTRANSFORMSTATE_WORLD);
  const std::uint32_t blend = device.GetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE);
  const std::uint32_t source = device.GetRenderState(D3DRENDERSTATE_SRCBLEND);
  const std::uint32_t destination = device.GetRenderState(D3DRENDERSTATE_DESTBLEND);

  m_root->Render(0);
  if (m_root->ReloadRequested()) m_reload_texture = true;
  Set_Pass_States();
  m_root->Render(1);
  if (m_root->ReloadRequested()) m_reload_texture = true;

  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, blend);
  device.SetRenderState(D3DRENDERSTATE_SRCBLEND, source);
  device.SetRenderState(D3DRENDERSTATE_DESTBLEND, destination);
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, 0);
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, world);
  device.SetTexture(0, texture);
  device.SetMaterial(material);
  return 0;
}

void TXDirect3DxFile::Set_Pass_States() {
  TDisplay_Device& device = m_framework->Device();
  device.SetRenderState(D3DRENDERSTATE_ALPHABLENDENABLE, 1);
  const auto blend = [&](D3DBLEND source, D3DBLEND destination) {
    device.SetRenderState(D3DRENDERSTATE_SRCBLEND, source);
    device.SetRenderState(D3DRENDERSTATE_DESTBLEND, destination);
  };
  // Mode 0 blends by the source alpha, mode 1 adds the colours and mode 2 weighs by the source
  // colour. Another value leaves the factors the device already had.
  switch (m_blend_mode) {
    case 0:
      blend(D3DBLEND_SRCALPHA, D3DBLEND_INVSRCALPHA);
      break;
    case 1:
      blend(D3DBLEND_ONE, D3DBLEND_ONE);
      break;
    case 2:
      blend(D3DBLEND_SRCCOLOR, D3DBLEND_INVSRCCOLOR);
      break;
    default:
      break;
  }
  device.SetRenderState(D3DRENDERSTATE_ALPHATESTENABLE, m_framework->AlphaTest() ? 1 : 0);
  // With the test switched on, a pixel of alpha 8 is drawn and one of alpha 7 is dropped.
  device.SetRenderState(D3DRENDERSTATE_ALPHAREF, 8);
  device.SetRenderState(D3DRENDERSTATE_ALPHAFUNC, D3DCMP_GREATEREQUAL);
}

// The chain is drawn in a loop; each node then takes over the reload
// request of the sibling after it, as a draw of the rest of the chain would.
void TCD3DFileObject::Render(int pass) {
  std::vector<TCD3DFileObject*> chain;
  for (TCD3DFileObject* node = this; node; node = node->NextSibling()) {
    node->Render_Self(pass);
    chain.push_back(node);
  }
  // Going backwards carries a request all the way to the front: of nodes A, B and C with C's flag
  // set, B takes it first and then A. Render_Frame and the component look at the first node of a
  // chain alone. The chain holds at least this node, so size() - 1 cannot wrap.
  for (std::size_t i = chain.size() - 1; i > 0; --i)
    if (chain[i]->m_reload) chain[i - 1]->m_reload = true;
}

// A node with a mesh draws that mesh and nothing below it; one with neither mesh nor children
// draws nothing. A node made without a framework is skipped.
void TCD3DFileObject::Render_Self(int pass) {
  if (!m_framework) return;
  if (m_has_mesh) {
    Render_Mesh(pass);
  } else if (m_child) {
    Render_Frame(pass);
  }
}

void TCD3DFileObject::Render_Frame(int pass) {
  TDisplay_Device& device = m_framework->Device();
  const D3DMATRIX world = device.GetTransform(D3DTRANSFORMSTATE_WORLD);
  // The frame's matrix stands first in the product, as in TraverseFrames (F x M), so it acts
  // inside the parent's space. The old matrix has to go back afterwards, or the next sibling would
  // start from this frame's transform.
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, Multiply_Matrices(m_matrix, world));
  m_child->Render(pass);
  if (m_child->m_reload) m_reload = true;
  device.SetTransform(D3DTRANSFORMSTATE_WORLD, world);
}

// A group without a texture file draws untextured: no surface is looked up
// by name for it, frame after frame.
void TCD3DFileObject::Set_Group_Texture(const TMeshMaterialData& group) const {
  int surface = 0;
  // A surface number wins over the file name. ParseMaterial stores surface 0, so models read from
  // a file take the lookup by name.
  if (group.TextureSurface >= 1)
    surface = m_framework->GetSurfaceIDDS(group.TextureSurface);
  else if (!group.TextureFilename.empty())
    surface = m_framework->GetSurfaceIDDSByName(group.TextureFilename);
  const HRESULT r = m_framework->Device().SetTexture(0, surface);
  if (!Succeeded(r) && group.TextureSurface >= 1) Xf_Log_Result(m_framework, "SetTexture", r);
}

void TCD3DFileObject::Render_Mesh(int pass) {
  // The flag picks the pass for the whole mesh: one material with alpha below 1 moves the opaque
  // groups into the transparent pass too.
  if (pass != (m_transparent ? 1 : 0)) return;
  TDisplay_Device& device = m_framework->Device();
  bool use_override = false;
  // An override surface that is found is set once and serves all groups. When the number yields no
  // surface, the groups fall back to their own textures.
  if (m_override_texture >= 1) {
    const int surface = m_framework->GetSurfaceIDDS(m_override_texture);
    if (surface != 0) {
      const HRESULT r = device.SetTexture(0, surface);
      if (!Succeeded(r)) Xf_Log_Result(m_framework, "SetTexture", r);
      use_override = true;
    } else if (Xf_Logging_On(m_framework)) {
      m_framework->WriteLog("*** ERROR: Surface not found (" + std::to_string(m_override_texture) +
                            ") ***");
    }
  }
  // Follows the index ranges, which lie in material order, and moves on past a skipped group as
  // well. With counts 6, 0 and 12 the groups start at 0, 6 and 6, and the second draws nothing.
  std::size_t first = 0;
  for (int m = 0; m < m_material_count; ++m) {
    const TMeshMaterialData& group = m_materials[static_cast<std::size_t>(m)];
    const auto count = static_cast<std::size_t>(group.IndexCount);
    if (count > 0 && first + count <= m_indices.size()) {
      if (!use_override) Set_Group_Texture(group);
      if (HRESULT r = device.SetMaterial(group.Material); !Succeeded(r))
        Xf_Log_Result(m_framework, "SetMaterial", r);
      const HRESULT r =
          device.DrawIndexedPrimitive(D3DPT_TRIANGLELIST, D3DFVF_VERTEX, m_vertices.data(),
                                      static_cast<std::uint32_t>(m_vertices.size()),
                                      m_indices.data() + first, static_cast<std::uint32_t>(count));
      // Compared by its exact value ahead of the success check. Vertices and indices move to new
      // storage with the same contents, and the flag climbs through Render to m_reload_texture.
      // Later groups are not disturbed, because data() is asked for again at each draw.
      if (r == Xf_Draw_Reload) {
        m_vertices = std::vector<D3DVERTEX>(m_vertices.begin(), m_vertices.end());
        m_indices = std::vector<std::uint16_t>(m_indices.begin(), m_indices.end());
        m_reload = true;
      } else if (!Succeeded(r)) {
        Xf_Log_Result(m_framework, "DrawIndexedPrimitive", r);
      }
    }
    first += count;
  }
}
