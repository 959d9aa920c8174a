// The plain OpenGL fleet: buffers and textures made once, then per frame
// the ships with their materials under one light, and their effect squares
// sorted from the farthest to the nearest.
#include "bench/models/Models_Reference_Fleet.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// Draw_Items tests with GL_GEQUAL, so a texel with alpha 8 of 255 is still drawn and one with
// alpha 7 is dropped.
constexpr GLfloat Reference_Alpha_Ref = 8.0f / 255.0f;
constexpr int Reference_Square_Floats = 5;  // x, y, z, u, v

// For row vectors the product applies a first and b second, so world times view is the right
// order. Reads both matrices as 16 floats in a row from _11; that row-major layout is also what
// glLoadMatrixf expects of a column-vector matrix, so the results are loaded without transposing.
D3DMATRIX Reference_Multiply(const D3DMATRIX& a, const D3DMATRIX& b) {
  const float* x = &a._11;
  const float* y = &b._11;
  D3DMATRIX out;
  float* o = &out._11;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += x[r * 4 + k] * y[k * 4 + c];
      o[r * 4 + c] = sum;
    }
  return out;
}

// Takes p as a point with w = 1 and leaves out the fourth column, so it suits turned and moved
// matrices such as World's, but not a projection.
D3DVECTOR Reference_Transform(const D3DMATRIX& m, const D3DVECTOR& p) {
  return {p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41,
          p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42,
          p.x * m._13 + p.y * m._23 + p.z * m._33 + m._43};
}

D3DVECTOR Reference_Plus(const D3DVECTOR& a, const D3DVECTOR& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}

float Reference_Distance(const D3DVECTOR& a, const D3DVECTOR& b) {
  const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

void Reference_Colour(GLenum light, GLenum what, const D3DCOLORVALUE& c) {
  const GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glLightfv(light, what, v);
}

void Reference_Material(GLenum what, const D3DCOLORVALUE& c) {
  const GLfloat v[4] = {c.r, c.g, c.b, c.a};
  glMaterialfv(GL_FRONT_AND_BACK, what, v);
}

}  // namespace

// Needs a current OpenGL context, as do the destructor and Draw. The setup is moved into m_setup,
// so the body must read m_setup and not the parameter.
TReference_Fleet::TReference_Fleet(const std::vector<TFleet_Ship_Kind>& kinds,
                                   const std::vector<TFleet_Place>& places, TReference_Setup setup)
    : m_kinds(kinds), m_places(places), m_setup(std::move(setup)), m_states(places.size()) {
  for (const TFleet_Ship_Kind& kind : m_kinds) {
    std::vector<TMesh_Buffers> buffers;
    for (const TFleet_Mesh& mesh : kind.Meshes) {
      // The buffers are pushed in the order of kind.Meshes, because Draw_Ships uses one index for
      // both the mesh and its buffers.
      TMesh_Buffers b;
      glGenBuffers(1, &b.Vertices);
      glBindBuffer(GL_ARRAY_BUFFER, b.Vertices);
      glBufferData(GL_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.Vertices.size() * sizeof(D3DVERTEX)),
                   mesh.Vertices.data(), GL_STATIC_DRAW);
      glGenBuffers(1, &b.Indices);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.Indices);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(mesh.Indices.size() * sizeof(std::uint16_t)),
                   mesh.Indices.data(), GL_STATIC_DRAW);
      buffers.push_back(b);
    }
    m_meshes.push_back(std::move(buffers));
  }
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  // A kind without a picture still gets an entry, 0, which keeps the list in step with the kinds.
  // Draw_Ships indexes it by place.Kind without a check, so the setup must hold a picture, even an
  // empty one, for every kind placed.
  for (const TReference_Picture& picture : m_setup.Kind_Textures)
    m_kind_textures.push_back(Upload(picture));
  m_glow_texture = Upload(m_setup.Glow.Picture);
  m_light_texture = Upload(m_setup.Light_Point.Picture);
  m_sprite_texture = Upload(m_setup.Sprite.Picture);
  glGenBuffers(1, &m_square_buffer);
  // With row vectors the first two columns of the view matrix are the camera's right and up axes
  // in world space. Add_Square spans its squares along them so that they face the camera; they are
  // taken once, so the view has to stay fixed for the life of the fleet.
  const D3DMATRIX& v = m_setup.View;
  m_right = {v._11, v._21, v._31};
  m_up = {v._12, v._22, v._32};
  // Blinks and animations are run forward by each ship's own start time before the first frame, in
  // the same scaled milliseconds as the later steps.
  for (std::size_t s = 0; s < m_places.size(); ++s)
    Step_Ship(m_states[s], m_places[s].Start_Ms * m_setup.Time_Scale);
}

TReference_Fleet::~TReference_Fleet() {
  for (const auto& buffers : m_meshes)
    for (const TMesh_Buffers& b : buffers) {
      glDeleteBuffers(1, &b.Vertices);
      glDeleteBuffers(1, &b.Indices);
    }
  for (GLuint t : m_kind_textures)
    if (t) glDeleteTextures(1, &t);
  for (GLuint t : {m_glow_texture, m_light_texture, m_sprite_texture})
    if (t) glDeleteTextures(1, &t);
  glDeleteBuffers(1, &m_square_buffer);
}

GLuint TReference_Fleet::Upload(const TReference_Picture& picture) {
  // Name 0 stands for no texture: Draw_Ships then turns texturing off, and the destructor skips
  // it.
  if (picture.Argb.empty()) return 0;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // Just one level is uploaded, so the texture is told not to expect smaller ones.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // This format pair reads each pixel as a whole 0xAARRGGBB word, whatever the byte order of the
  // machine: 0xFF102030 gives red 0x10, green 0x20, blue 0x30 and alpha 0xFF. The first row
  // uploaded lies at v = 0, so v grows downwards in the picture.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, static_cast<GLsizei>(picture.Width),
               static_cast<GLsizei>(picture.Height), 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               picture.Argb.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

// The model's x axis ends up along (cos h, sin h): at a quarter turn the point (1, 0, 0) goes to
// (0, 1, 0) before the move.
D3DMATRIX TReference_Fleet::World(const TFleet_Place& place, int frame) {
  const float h = Fleet_Heading(place, frame);
  const float c = std::cos(h), s = std::sin(h);
  D3DMATRIX m = Identity_Matrix();
  m._11 = c;
  m._12 = s;
  m._21 = -s;
  m._22 = c;
  m._41 = place.Position.x;
  m._42 = place.Position.y;
  m._43 = place.Position.z;
  return m;
}

void TReference_Fleet::Step_Ship(TShip_State& state, float scaled_ms) const {
  state.Blink.Step(scaled_ms);
  state.Animation.Step(scaled_ms, m_setup.Sprite.Frame_Rate,
                       static_cast<int>(m_setup.Sprite.Frames.size()));
}

void TReference_Fleet::Present() {
  SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

void TReference_Fleet::Draw() {
  // Counted before drawing, so the first picture shows the headings of frame 1, not of frame 0.
  ++m_frame;
  glViewport(0, 0, m_setup.Width, m_setup.Height);
  glDepthRange(0, 1);
  const std::uint32_t back = Fleet_Back_Colour;
  glClearColor(((back >> 16) & 0xFF) / 255.0f, ((back >> 8) & 0xFF) / 255.0f,
               (back & 0xFF) / 255.0f, 1);
  glClearDepth(1);
  // glClear obeys the depth mask, so writing must be on here or the old depths would stay.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Draw_Ships refills the list through Collect_Items and Draw_Items then uses it up, so the order
  // of these three steps matters.
  m_items.clear();
  Draw_Ships();
  Draw_Items();
}

void TReference_Fleet::Draw_Ships() {
  // Multiplied after the projection, this gives z' = 2z - w: a depth of 0 becomes -1, 0.5 becomes
  // 0 and 1 stays 1, which is the clip range OpenGL uses by default.
  D3DMATRIX depth = Identity_Matrix();  // depth 0..1 to -1..1
  depth._33 = 2;
  depth._43 = -1;
  const D3DMATRIX projection = Reference_Multiply(m_setup.Projection, depth);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(&projection._11);
  glMatrixMode(GL_MODELVIEW);
  // The view alone must be loaded before the light's position is set, because OpenGL transforms
  // the position by the modelview matrix of that moment. The ship matrices loaded later then leave
  // the light where it is.
  glLoadMatrixf(&m_setup.View._11);
  const D3DLIGHT7& l = m_setup.Light;
  const std::uint32_t a = m_setup.Ambient;
  const GLfloat ambient[4] = {((a >> 16) & 0xFF) / 255.0f, ((a >> 8) & 0xFF) / 255.0f,
                              (a & 0xFF) / 255.0f, 1};
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
  // Highlights are added after texturing, so a dark texture does not dim them.
  glLightModeli(GL_LIGHT_MODEL_COLOR_CONTROL, GL_SEPARATE_SPECULAR_COLOR);
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  Reference_Colour(GL_LIGHT0, GL_DIFFUSE, l.dcvDiffuse);
  Reference_Colour(GL_LIGHT0, GL_SPECULAR, l.dcvSpecular);
  Reference_Colour(GL_LIGHT0, GL_AMBIENT, l.dcvAmbient);
  // The last 1 makes it a point light; with 0 it would be a direction and the attenuation would
  // have no effect.
  const GLfloat position[4] = {l.dvPosition.x, l.dvPosition.y, l.dvPosition.z, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, position);
  glLightf(GL_LIGHT0, GL_CONSTANT_ATTENUATION, l.dvAttenuation0);
  glLightf(GL_LIGHT0, GL_LINEAR_ATTENUATION, l.dvAttenuation1);
  glLightf(GL_LIGHT0, GL_QUADRATIC_ATTENUATION, l.dvAttenuation2);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(m_setup.Depth_Function);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  m_setup.Cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
  // Clockwise triangles count as front faces, so culling GL_FRONT removes the clockwise ones and
  // GL_BACK the counter-clockwise ones.
  glFrontFace(GL_CW);
  glCullFace(m_setup.Cull_Clockwise ? GL_FRONT : GL_BACK);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_NORMAL_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  int bound_kind = -1;
  for (std::size_t s = 0; s < m_places.size(); ++s) {
    const TFleet_Place& place = m_places[s];
    const D3DMATRIX world = World(place, m_frame);
    const D3DMATRIX world_view = Reference_Multiply(world, m_setup.View);
    glLoadMatrixf(&world_view._11);
    // Texture state changes just when the kind differs from the ship before, so places grouped by
    // kind need the fewest binds. The start value -1 makes the first ship set it.
    if (place.Kind != bound_kind) {
      bound_kind = place.Kind;
      const GLuint texture = m_kind_textures[static_cast<std::size_t>(place.Kind)];
      texture ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);
      glBindTexture(GL_TEXTURE_2D, texture);
    }
    const TFleet_Ship_Kind& kind = m_kinds[static_cast<std::size_t>(place.Kind)];
    const auto& buffers = m_meshes[static_cast<std::size_t>(place.Kind)];
    for (std::size_t m = 0; m < kind.Meshes.size(); ++m) {
      // The pointer calls below record the array buffer bound at that moment and take byte offsets
      // into it, so they have to follow this bind and be repeated for every mesh.
      glBindBuffer(GL_ARRAY_BUFFER, buffers[m].Vertices);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[m].Indices);
      const auto stride = static_cast<GLsizei>(sizeof(D3DVERTEX));
      glVertexPointer(3, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(D3DVERTEX, x)));
      glNormalPointer(GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(D3DVERTEX, nx)));
      glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<void*>(offsetof(D3DVERTEX, tu)));
      for (const TFleet_Mesh_Group& group : kind.Meshes[m].Groups) {
        const D3DMATERIAL7& material = group.Material;
        Reference_Material(GL_DIFFUSE, material.diffuse);
        Reference_Material(GL_AMBIENT, material.ambient);
        Reference_Material(GL_EMISSION, material.emissive);
        Reference_Material(GL_SPECULAR,
                           m_setup.Specular ? material.specular : D3DCOLORVALUE{0, 0, 0, 1});
        // OpenGL refuses a shininess outside 0 to 128 and would keep the value of the group
        // before; a power of 200 is drawn as 128.
        glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, std::clamp(material.power, 0.0f, 128.0f));
        // The offset is in bytes while First_Index counts 16-bit indices: first index 36 starts at
        // byte 72.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(group.Index_Count), GL_UNSIGNED_SHORT,
                       reinterpret_cast<void*>(group.First_Index * sizeof(std::uint16_t)));
      }
    }
    // Stepped before collecting, so that the ship's effects already include this frame's time.
    // Every Draw advances each ship by one frame, whether or not it is presented.
    Step_Ship(m_states[s], static_cast<float>(Fleet_Frame_Ms) * m_setup.Time_Scale);
    Collect_Items(s, world);
  }
  // The vertex and texture coordinate arrays stay enabled because Draw_Items uses them next; its
  // squares have no normals.
  glDisableClientState(GL_NORMAL_ARRAY);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

// Corners go bottom left, top left, top right, bottom right as the camera sees them, and
// Draw_Items lists its texture coordinates in the same order. The distance is passed in because it
// need not be that of the centre.
void TReference_Fleet::Add_Square(const TReference_Effect& effect, GLuint texture,
                                  const D3DVECTOR& centre, float half_width, float half_height,
                                  const std::array<float, 4>& frame, float distance) {
  const D3DVECTOR r{m_right.x * half_width, m_right.y * half_width, m_right.z * half_width};
  const D3DVECTOR u{m_up.x * half_height, m_up.y * half_height, m_up.z * half_height};
  const D3DVECTOR c = centre;
  m_items.push_back({distance,
                     texture,
                     effect.Source_Blend,
                     effect.Destination_Blend,
                     {D3DVECTOR{c.x - r.x - u.x, c.y - r.y - u.y, c.z - r.z - u.z},
                      D3DVECTOR{c.x - r.x + u.x, c.y - r.y + u.y, c.z - r.z + u.z},
                      D3DVECTOR{c.x + r.x + u.x, c.y + r.y + u.y, c.z + r.z + u.z},
                      D3DVECTOR{c.x + r.x - u.x, c.y + r.y - u.y, c.z + r.z - u.z}},
                     frame});
}

// The ship's sprite, its engine glows and, while blinked on, its lights.
void TReference_Fleet::Collect_Items(std::size_t ship, const D3DMATRIX& world) {
  const TFleet_Place& place = m_places[ship];
  const TFleet_Ship_Kind& kind = m_kinds[static_cast<std::size_t>(place.Kind)];
  const TShip_State& state = m_states[ship];
  const TReference_Effect& sprite = m_setup.Sprite;
  if (!sprite.Frames.empty()) {
    // The offset is added in world axes, so the sprite does not turn with the ship as glows and
    // lights do.
    const D3DVECTOR c = Reference_Plus(place.Position, Fleet_Sprite_Offset(kind));
    const float half = Fleet_Sprite_Size(kind) / 2;
    Add_Square(sprite, m_sprite_texture, c, half, half,
               sprite.Frames[static_cast<std::size_t>(state.Animation.Frame - 1)],
               Reference_Distance(m_setup.Eye, c));
  }
  // The glow's offset is added in model coordinates and so turns with the ship, but the sorting
  // distance is measured to the engine point itself, not to the shifted centre.
  const TReference_Effect& glow = m_setup.Glow;
  if (!glow.Frames.empty())
    for (const TFleet_Engine_Point& e : kind.Engines)
      Add_Square(glow, m_glow_texture,
                 Reference_Transform(world, Reference_Plus(e.Position, e.Glow_Offset)),
                 e.Glow_Radius, e.Glow_Radius, glow.Frames[0],
                 Reference_Distance(m_setup.Eye, Reference_Transform(world, e.Position)));
  const TReference_Effect& light = m_setup.Light_Point;
  if (state.Blink.On && !light.Frames.empty())
    for (const D3DVECTOR& p : kind.Lights) {
      const D3DVECTOR at = Reference_Transform(world, p);
      Add_Square(light, m_light_texture, at, light.Half_Width, light.Half_Height, light.Frames[0],
                 Reference_Distance(m_setup.Eye, at));
    }
}

void TReference_Fleet::Draw_Items() {
  // Blending depends on what is already drawn, so farther squares go first. Items at equal
  // distance may come out in either order.
  std::sort(m_items.begin(), m_items.end(),
            [](const TItem& a, const TItem& b) { return a.Distance > b.Distance; });
  m_square_vertices.clear();
  // Vertices are written in sorted order, so item i owns the four from 4 * i on, which the draw
  // loop relies on.
  for (const TItem& item : m_items) {
    const float su = item.Frame[0], sv = item.Frame[1], eu = item.Frame[2], ev = item.Frame[3];
    // Since v grows downwards, the bottom corners take the end v. A frame of {0, 0, 0.25, 0.5}
    // gives the bottom left corner (0, 0.5) and the top right one (0.25, 0).
    const float uv[4][2] = {{su, ev}, {su, sv}, {eu, sv}, {eu, ev}};
    for (int i = 0; i < 4; ++i)
      m_square_vertices.insert(m_square_vertices.end(), {item.Corners[i].x, item.Corners[i].y,
                                                         item.Corners[i].z, uv[i][0], uv[i][1]});
  }
  // The corners are already in world space, and the last ship's matrix is still loaded until this
  // call.
  glLoadMatrixf(&m_setup.View._11);
  glDisable(GL_LIGHTING);
  glDisable(GL_CULL_FACE);
  // The depth test stays on, so hulls still hide the squares behind them, but squares leave no
  // depth and cannot cut each other off.
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GEQUAL, Reference_Alpha_Ref);
  glEnable(GL_TEXTURE_2D);
  // Texels are multiplied by the current colour once lighting is off, so white leaves them
  // unchanged.
  glColor4f(1, 1, 1, 1);
  glBindBuffer(GL_ARRAY_BUFFER, m_square_buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_square_vertices.size() * sizeof(float)),
               m_square_vertices.data(), GL_STREAM_DRAW);
  // A vertex is 20 bytes, with u and v starting at byte 12.
  const auto stride = static_cast<GLsizei>(Reference_Square_Floats * sizeof(float));
  glVertexPointer(3, GL_FLOAT, stride, nullptr);
  glTexCoordPointer(2, GL_FLOAT, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  GLuint bound = 0;
  GLenum source = 0, destination = 0;
  for (std::size_t i = 0; i < m_items.size(); ++i) {
    const TItem& item = m_items[i];
    // Texture and blend calls are saved only between neighbours that share them; grouping the
    // items by texture instead would break the distance order.
    if (item.Texture != bound) glBindTexture(GL_TEXTURE_2D, bound = item.Texture);
    if (item.Source_Blend != source || item.Destination_Blend != destination)
      glBlendFunc(source = item.Source_Blend, destination = item.Destination_Blend);
    glDrawArrays(GL_TRIANGLE_FAN, static_cast<GLint>(4 * i), 4);
  }
  // Adds up over all frames drawn, not just the latest.
  m_items_drawn += static_cast<long>(m_items.size());
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glDisableClientState(GL_VERTEX_ARRAY);
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}
