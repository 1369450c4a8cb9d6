// A domed white marble mausoleum seen along its long reflecting pool, late afternoon:
// the golden hour warms the marble and throws long shadows across the garden.
#version 3.7;
global_settings { assumed_gamma 1.0 max_trace_level 8 }

#ifndef (CamZ) #declare CamZ = -380; #end
#ifndef (CamY) #declare CamY = 2.2; #end
#ifndef (LookY) #declare LookY = 20; #end
#ifndef (CamAngle) #declare CamAngle = 28; #end

// ---------------------------------------------------------------- materials
#declare Marble = texture {
  pigment {
    marble turbulence 0.9 octaves 5
    color_map {
      [0.00 rgb <0.93, 0.91, 0.87>]
      [0.80 rgb <0.95, 0.93, 0.90>]
      [0.93 rgb <0.84, 0.82, 0.78>]
      [1.00 rgb <0.93, 0.91, 0.87>]
    }
    scale 3
  }
  normal { granite 0.04 scale 0.5 }
  finish { ambient rgb <0.16, 0.17, 0.21> diffuse 0.78 specular 0.15 roughness 0.05 }
}
#declare MarbleShade = texture {   // inside the arched recesses
  pigment { rgb <0.62, 0.60, 0.58> }
  finish { ambient rgb <0.06, 0.07, 0.10> diffuse 0.30 }
}
#declare Opening = texture {        // doors and grilles at the back of the recesses
  pigment { rgb <0.05, 0.045, 0.04> }
  finish { ambient 0.02 diffuse 0.3 }
}
#declare Inlay = texture {
  pigment { rgb <0.18, 0.15, 0.13> }
  finish { ambient 0.05 diffuse 0.5 specular 0.2 }
}
#declare Sandstone = texture {
  pigment { granite color_map { [0 rgb <0.55, 0.36, 0.26>] [1 rgb <0.62, 0.42, 0.30>] } scale 0.6 }
  finish { ambient rgb <0.10, 0.09, 0.10> diffuse 0.75 }
}
#declare PathStone = texture {
  brick
  texture { pigment { rgb <0.30, 0.25, 0.21> } finish { ambient rgb <0.08, 0.08, 0.09> diffuse 0.7 } },
  texture {
    pigment { granite color_map { [0 rgb <0.60, 0.50, 0.41>] [1 rgb <0.72, 0.63, 0.52>] } scale 0.4 }
    normal { bumps 0.15 scale 0.3 }
    finish { ambient rgb <0.12, 0.12, 0.13> diffuse 0.75 }
  }
  brick_size <1.2, 1, 0.6> mortar 0.04
  rotate x * 90
}
#declare Lawn = texture {
  pigment { granite color_map { [0 rgb <0.10, 0.20, 0.05>] [0.5 rgb <0.16, 0.30, 0.07>] [1 rgb <0.22, 0.36, 0.09>] } scale <3, 1, 6> }
  normal { granite 0.5 scale 0.2 }
  finish { ambient rgb <0.05, 0.07, 0.05> diffuse 0.7 }
}
#declare Foliage = texture {
  pigment { granite color_map { [0 rgb <0.015, 0.05, 0.015>] [0.6 rgb <0.04, 0.11, 0.03>] [1 rgb <0.09, 0.19, 0.05>] } scale 0.6 }
  normal { granite 2.0 scale 0.35 }
  finish { ambient rgb <0.03, 0.05, 0.04> diffuse 0.75 }
}
#declare FoliageKinds = array[4] {
  texture { Foliage },
  texture {
    pigment { granite color_map { [0 rgb <0.03, 0.06, 0.02>] [0.6 rgb <0.09, 0.15, 0.04>] [1 rgb <0.18, 0.26, 0.07>] } scale 0.5 }
    normal { granite 2.2 scale 0.3 }
    finish { ambient rgb <0.03, 0.05, 0.04> diffuse 0.75 }
  },
  texture {
    pigment { granite color_map { [0 rgb <0.01, 0.04, 0.03>] [0.6 rgb <0.03, 0.09, 0.06>] [1 rgb <0.07, 0.15, 0.09>] } scale 0.7 }
    normal { granite 1.8 scale 0.4 }
    finish { ambient rgb <0.03, 0.05, 0.04> diffuse 0.75 }
  },
  texture {
    pigment { granite color_map { [0 rgb <0.05, 0.06, 0.02>] [0.6 rgb <0.16, 0.17, 0.05>] [1 rgb <0.30, 0.28, 0.09>] } scale 0.5 }
    normal { granite 2.0 scale 0.3 }
    finish { ambient rgb <0.04, 0.05, 0.03> diffuse 0.75 }
  }
}
// flower beds: reds, oranges, pinks and yellows among leaves
#declare Flowers = texture {
  pigment {
    cells
    color_map {
      [0.00 rgb <0.05, 0.12, 0.03>]
      [0.30 rgb <0.08, 0.18, 0.04>]
      [0.45 rgb <0.75, 0.10, 0.06>]
      [0.58 rgb <0.95, 0.45, 0.08>]
      [0.70 rgb <0.06, 0.15, 0.04>]
      [0.80 rgb <0.90, 0.32, 0.45>]
      [0.90 rgb <0.98, 0.80, 0.15>]
      [1.00 rgb <0.07, 0.16, 0.04>]
    }
    scale 0.28
  }
  normal { bumps 1.2 scale 0.12 }
  finish { ambient rgb <0.05, 0.05, 0.05> diffuse 0.8 }
}

// ---------------------------------------------------------------- shapes
// Pointed arch prism, span W, height H, base at y = 0, centred on x, thickness 2*D along z.
#macro ArchPrism(W, H, D)
  #local R = 0.75 * W;
  #local S = H - 0.707 * W;
  union {
    box { <-W / 2, 0, -D>, <W / 2, S, D> }
    intersection {
      cylinder { <W / 2 - R, S, -D>, <W / 2 - R, S, D>, R }
      // longer than the first: coincident end caps would cancel each other
      cylinder { <R - W / 2, S, -D - 0.1>, <R - W / 2, S, D + 0.1>, R }
      box { <-W / 2, S - 0.01, -D - 0.1>, <W / 2, H + 1, D + 0.1> }
    }
  }
#end

// Recessed arch cut into a wall whose face lies at z = 0 (wall behind, +z).
#macro Niche(W, H, Depth)
  object { ArchPrism(W, H, Depth) texture { MarbleShade } }
#end
// The great arch is deep and vaulted: its back lies mostly in shadow.
#declare DeepShade = texture {
  pigment { gradient y color_map { [0 rgb <0.55, 0.53, 0.51>] [0.55 rgb <0.40, 0.39, 0.39>] [1 rgb <0.22, 0.22, 0.24>] } scale 26 }
  finish { ambient rgb <0.05, 0.06, 0.08> diffuse 0.3 }
}

// Small onion dome profile scaled by s, base radius s.
#macro Onion(s)
  lathe {
    cubic_spline 12,
    <0.0, -0.1>, <1.0, 0.0>, <1.12, 0.28>, <1.24, 0.65>, <1.26, 1.05>, <1.18, 1.45>,
    <0.95, 1.85>, <0.62, 2.2>, <0.3, 2.5>, <0.1, 2.75>, <0.0, 2.95>, <0.0, 3.0>
    scale s
  }
#end

#macro Finial(h)
  union {
    cylinder { <0, 0, 0>, <0, h, 0>, 0.18 }
    sphere { <0, h * 0.3, 0>, 0.45 }
    sphere { <0, h * 0.55, 0>, 0.35 }
    cone { <0, h * 0.75, 0>, 0.3, <0, h, 0>, 0.02 }
  }
#end

// Kiosk: columns on a ring, a cap and a small onion dome.
#macro Kiosk(r, h)
  union {
    #local i = 0;
    #while (i < 8)
      cylinder { <r * 0.8, 0, 0>, <r * 0.8, h, 0>, r * 0.09 rotate y * (22.5 + 45 * i) }
      #local i = i + 1;
    #end
    cylinder { <0, -0.2, 0>, <0, 0.3, 0>, r * 1.05 }
    cylinder { <0, h, 0>, <0, h + r * 0.25, 0>, r * 1.12 }
    object { Onion(r * 0.9) translate y * (h + r * 0.25) }
    object { Finial(r * 1.0) translate y * (h + r * 0.25 + r * 0.9 * 2.9) }
  }
#end

// One face of the main block, face plane at z = -Half, spanning x = -Half .. Half.
#declare Half = 28.5;
#declare Cham = 9;     // chamfer width along each axis
#declare Body = 30;    // parapet height

#declare FaceCuts = union {
  // great central arch
  object { ArchPrism(14, 26, 5) texture { DeepShade } translate <0, 0, -Half> }
  // two storeys of side arches
  #local sx = -1;
  #while (sx <= 1)
    object { Niche(5.6, 11.5, 2.5) translate <sx * 13.8, 1.5, -Half> }
    object { Niche(5.6, 11.0, 2.5) translate <sx * 13.8, 16.0, -Half> }
    #local sx = sx + 2;
  #end
}

#declare Block = difference {
  intersection {
    box { <-Half, 0, -Half>, <Half, Body, Half> }
    box { <-1, 0, -1>, <1, Body, 1> scale <Half * 1.414 - Cham * 0.707, 1, Half * 1.414 - Cham * 0.707> rotate y * 45 }
  }
  object { FaceCuts }
  object { FaceCuts rotate y * 90 }
  object { FaceCuts rotate y * 180 }
  object { FaceCuts rotate y * 270 }
  // chamfer faces: two storeys each
  #local i = 0;
  #while (i < 4)
    union {
      object { Niche(5.0, 11.0, 2.0) translate <0, 1.5, 0> }
      object { Niche(5.0, 10.5, 2.0) translate <0, 16.0, 0> }
      translate <0, 0, -(Half * 1.414 - Cham * 0.707)>
      rotate y * (45 + 90 * i)
    }
    #local i = i + 1;
  #end
  texture { Marble }
  // the recesses are shaded: inner texture
  interior_texture { MarbleShade }
}

// The tall frame around the central arch rises above the parapet.
#macro Pishtaq(rot)
  union {
    difference {
      box { <-11, 0, -Half - 0.6>, <11, 35, -Half + 2> }
      object { ArchPrism(14, 26, 6) texture { DeepShade } translate <0, 0, -Half> }
      texture { Marble }
    }
    // doorway and grille window at the back of the great arch
    object { ArchPrism(6.5, 12, 0.1) translate <0, 0, -Half + 4.95> texture { Opening } }
    object { ArchPrism(6.5, 7, 0.1) translate <0, 14, -Half + 4.95> texture { Opening } }
    // dark inlaid border round the frame and the arch
    box { <-10.3, 0.5, -Half - 0.75>, <-9.8, 34.2, -Half - 0.55> texture { Inlay } }
    box { <9.8, 0.5, -Half - 0.75>, <10.3, 34.2, -Half - 0.55> texture { Inlay } }
    box { <-10.3, 33.7, -Half - 0.75>, <10.3, 34.2, -Half - 0.55> texture { Inlay } }
    difference {
      object { ArchPrism(15.6, 27.2, 0.1) }
      object { ArchPrism(14.6, 26.5, 0.2) }
      translate <0, 0, -Half - 0.65>
      texture { Inlay }
    }
    // pinnacles on the frame corners
    object { Finial(5) translate <-10.6, 35, -Half + 0.4> texture { Marble } }
    object { Finial(5) translate <10.6, 35, -Half + 0.4> texture { Marble } }
    cylinder { <-10.6, 0, -Half + 0.2>, <-10.6, 35, -Half + 0.2>, 0.7 texture { Marble } }
    cylinder { <10.6, 0, -Half + 0.2>, <10.6, 35, -Half + 0.2>, 0.7 texture { Marble } }
    rotate y * rot
  }
#end

#declare Mausoleum = union {
  object { Block }
  Pishtaq(0) Pishtaq(90) Pishtaq(180) Pishtaq(270)
  // corner pinnacles of the block
  #local i = 0;
  #while (i < 4)
    union {
      cylinder { <0, 0, 0>, <0, Body + 3, 0>, 0.8 }
      object { Finial(4.5) translate y * (Body + 3) }
      translate <Half - 0.2, 0, -(Half - Cham) - 0.2>
      rotate y * 90 * i
      texture { Marble }
    }
    union {
      cylinder { <0, 0, 0>, <0, Body + 3, 0>, 0.8 }
      object { Finial(4.5) translate y * (Body + 3) }
      translate <Half - Cham - 0.2, 0, -Half + 0.2>
      rotate y * 90 * i
      texture { Marble }
    }
    #local i = i + 1;
  #end
  // parapet cornice
  difference {
    intersection {
      box { <-Half - 0.5, Body - 1, -Half - 0.5>, <Half + 0.5, Body, Half + 0.5> }
      box { <-1, -100, -1>, <1, 100, 1> scale <Half * 1.414 - Cham * 0.707 + 0.7, 1, Half * 1.414 - Cham * 0.707 + 0.7> rotate y * 45 }
    }
    box { <-Half + 1, Body - 2, -Half + 1>, <Half - 1, Body + 1, Half - 1> }
    texture { Marble }
  }
  // drum, dome and finial
  union {
    cylinder { <0, Body - 1, 0>, <0, Body + 10, 0>, 10.5 }
    torus { 10.6, 0.4 translate y * (Body + 10) }
    torus { 10.6, 0.3 translate y * (Body + 2) }
    lathe {
      cubic_spline 13,
      <0.0, -0.5>, <10.5, 0>, <11.8, 3>, <12.9, 7>, <13.2, 11>, <12.6, 15.5>, <10.8, 19.5>,
      <7.8, 23>, <4.6, 26>, <2.2, 28.5>, <0.9, 30.5>, <0.0, 32>, <0.0, 32.5>
      translate y * (Body + 10)
    }
    object { Finial(9) translate y * (Body + 41.5) }
    texture { Marble }
  }
  // four kiosks around the dome
  #local i = 0;
  #while (i < 4)
    object { Kiosk(3.6, 6.5) translate <15.5, Body, -15.5> rotate y * 90 * i texture { Marble } }
    #local i = i + 1;
  #end
}

// Minaret standing on the plinth corner.
#declare Minaret = union {
  cone { <0, 0, 0>, 2.9, <0, 41, 0>, 2.2 }
  #local b = 0;
  #while (b < 3)
    #local hb = 13 + b * 12.5;
    cylinder { <0, hb, 0>, <0, hb + 0.8, 0>, 3.7 - b * 0.2 }
    cylinder { <0, hb + 0.8, 0>, <0, hb + 1.8, 0>, 3.6 - b * 0.2 open }
    torus { 3.65 - b * 0.2, 0.12 translate y * (hb + 1.8) }
    // dark joint lines between the drums of stone
    torus { 2.85 - 0.7 * (hb - 6) / 41, 0.06 translate y * (hb - 6) texture { Inlay } }
    #local b = b + 1;
  #end
  object { Kiosk(2.8, 4.5) translate y * 41 }
  texture { Marble }
}

#declare Plinth = difference {
  box { <-47.5, 0, -47.5>, <47.5, 7, 47.5> }
  // blind arcade along the front and sides
  #local i = -10;
  #while (i <= 10)
    object { Niche(3.2, 5.2, 0.4) translate <i * 4.4, 0.8, -47.5> }
    object { Niche(3.2, 5.2, 0.4) translate <i * 4.4, 0.8, -47.5> rotate y * 90 }
    object { Niche(3.2, 5.2, 0.4) translate <i * 4.4, 0.8, -47.5> rotate y * -90 }
    #local i = i + 1;
  #end
  texture { Marble }
  interior_texture { MarbleShade }
}

union {
  object { Plinth }
  object { Mausoleum translate y * 7 }
  object { Minaret translate <-44, 7, -44> }
  object { Minaret translate <44, 7, -44> }
  object { Minaret translate <-44, 7, 44> }
  object { Minaret translate <44, 7, 44> }
}

// red sandstone buildings flanking the mausoleum, far behind the trees
#macro SideHall(px)
  union {
    box { <-22, 0, -12>, <22, 16, 12> }
    difference {
      box { <-7, 0, -12.6>, <7, 20, -11> }
      object { ArchPrism(8, 15, 3) translate <0, 0, -12.6> }
    }
    object { Onion(5) translate <0, 16, 0> }
    texture { Sandstone }
    translate <px, 0, 10>
  }
#end
SideHall(-115)
SideHall(115)

// ---------------------------------------------------------------- garden
#declare PoolHalf = 4.5;
#declare PoolEnd = -62;
// water
plane { y, -0.25
  texture {
    pigment { rgb <0.02, 0.05, 0.06> }
    normal { waves 0.06 frequency 2 scale <3, 1, 12> }
    finish { ambient 0 diffuse 0.1 reflection { 0.55, 0.95 fresnel on } specular 0.4 roughness 0.002 }
  }
  interior { ior 1.33 }
  clipped_by { box { <-PoolHalf, -1, -2000>, <PoolHalf, 1, PoolEnd> } }
}
// marble kerbs of the pool, paths and lawns
box { <-PoolHalf - 0.7, -1, -2000>, <-PoolHalf, 0.15, PoolEnd + 0.7> texture { Marble } }
box { <PoolHalf, -1, -2000>, <PoolHalf + 0.7, 0.15, PoolEnd + 0.7> texture { Marble } }
box { <-PoolHalf - 0.7, -1, PoolEnd>, <PoolHalf + 0.7, 0.15, PoolEnd + 0.7> texture { Marble } }
box { <-PoolHalf, -1, -2000>, <PoolHalf, -0.6, PoolEnd> texture { Inlay } }
difference {
  box { <-14, -1, -2000>, <14, 0, -47.5> }
  box { <-PoolHalf, -2, -2001>, <PoolHalf, 1, PoolEnd> }
  texture { PathStone }
}
difference {
  plane { y, -0.05 }
  box { <-14, -2, -2001>, <14, 1, -40> }
  texture { Lawn }
}
// fountain jets along the pool axis
#declare Jet = cone { <0, -0.3, 0>, 0.05, <0, 1.1, 0>, 0.015
  pigment { rgbt <1, 1, 1, 0.55> } finish { ambient 0.3 diffuse 0.6 specular 0.6 } }
#declare jz = PoolEnd - 8;
#while (jz > -330)
  object { Jet translate <0, 0, jz> }
  #declare jz = jz - 9;
#end

// cypress rows along both paths, and broad trees behind them
#declare Seed = seed(7077);
// A cypress is a spindle of sprays: a dark core, and over it some hundred and fifty flat
// upright tufts, each tilted, sized and shaded on its own, so the outline is ragged and the
// sun catches the tufts on its side while the gaps between them stay dark.
#macro Cypress(h)
  #local Fat = 0.95 + rand(Seed) * 0.35;
  #local Kind = FoliageKinds[int(rand(Seed) * 3.99)];
  #local Rw = h * 0.13 * Fat;
  union {
    // the shaded core
    sphere { <0, 0.5, 0>, 0.5 scale <Rw * 1.5, h * 0.86, Rw * 1.5> translate y * h * 0.1
      pigment { rgb <0.01, 0.03, 0.01> } finish { ambient 0 diffuse 0.5 } }
    #local i = 0;
    #while (i < 150)
      #local Tt = rand(Seed);
      #local yy = h * (0.14 + 0.82 * Tt);
      // the spindle's radius at this height: widest a third of the way up, a point at the top
      #local rr = Rw * 1.55 * sqrt(max(0.02, (1 - Tt) * (0.35 + Tt)));
      #local An = rand(Seed) * 360;
      sphere { 0, 1
        scale <0.28 + 0.22 * rand(Seed), 0.6 + 0.5 * rand(Seed), 0.16> * h / 11
        rotate <rand(Seed) * 30 - 15, 0, rand(Seed) * 40 - 20>
        translate <rr * (0.8 + 0.3 * rand(Seed)), yy, 0>
        rotate y * An
        texture { Kind translate <rand(Seed) * 40, 0, 0> }
      }
      #local i = i + 1;
    #end
    cylinder { <0, 0, 0>, <0, h * 0.2, 0>, h * 0.02 pigment { rgb <0.12, 0.08, 0.05> } }
  }
#end
// the rows are old: trees of different ages and girths, a gap where one has gone, a
// round shrub or a flowering tree in its place now and then
#macro RowTree(px, pz)
  #local Pick = rand(Seed);
  #if (Pick < 0.72)
    object { Cypress(7 + rand(Seed) * 5.5) translate <px + rand(Seed) * 1.6 - 0.8, 0, pz> }
  #else
    #if (Pick < 0.88)
      blob {
        threshold 0.5
        #local i = 0;
        #while (i < 7)
          sphere { <rand(Seed) * 3 - 1.5, 1.6 + rand(Seed) * 1.6, rand(Seed) * 3 - 1.5>, 1.7 + rand(Seed) * 0.6, 1 }
          #local i = i + 1;
        #end
        texture { FoliageKinds[int(rand(Seed) * 3.99)] }
        translate <px, 0, pz>
      }
    #else
      #if (Pick < 0.96)
        blob {
          threshold 0.5
          #local i = 0;
          #while (i < 10)
            sphere { <rand(Seed) * 4 - 2, 3 + rand(Seed) * 3, rand(Seed) * 4 - 2>, 1.6 + rand(Seed) * 0.8, 1 }
            #local i = i + 1;
          #end
          texture {
            pigment { granite color_map { [0 rgb <0.40, 0.08, 0.20>] [0.5 rgb <0.85, 0.35, 0.55>] [1 rgb <0.95, 0.70, 0.78>] } scale 0.4 }
            normal { granite 1.5 scale 0.3 }
            finish { ambient rgb <0.06, 0.04, 0.05> diffuse 0.75 }
          }
          translate <px, 0, pz>
        }
        cylinder { <px, 0, pz>, <px, 3.5, pz>, 0.25 pigment { rgb <0.12, 0.08, 0.05> } }
      #end
    #end
  #end
#end
#declare cz = -58;
#while (cz > -460)
  RowTree(-16, cz)
  RowTree(16, cz + rand(Seed) * 3)
  #declare cz = cz - 9 - rand(Seed) * 5;
#end
// flower beds down the middle of both walks
box { <-11.2, 0, -2000>, <-8.6, 0.35, -50> texture { Flowers } }
box { <8.6, 0, -2000>, <11.2, 0.35, -50> texture { Flowers translate <7, 0, 3> } }
// A broad tree is a trunk forking into limbs, each carrying a clump of leaf sprays (small
// flattened lumps, each its own size, turn and shade) over a dark inner crown, so the crown
// breaks into lit clumps with shade and sky between them rather than one smooth ball.
#macro BroadTree(r)
  #local Kind = FoliageKinds[int(rand(Seed) * 3.99)];
  union {
    cylinder { <0, 0, 0>, <0, r * 0.9, 0>, r * 0.08 }
    sphere { <0, r * 1.35, 0>, r * 0.62 pigment { rgb <0.01, 0.03, 0.01> } finish { ambient 0 diffuse 0.5 } }
    #local j = 0;
    #while (j < 7)
      #local Dir = vrotate(<1, 0, 0>, <0, rand(Seed) * 360, rand(Seed) * 60 + 10>);
      #local Tip = <0, r * 0.85, 0> + Dir * r * (0.55 + rand(Seed) * 0.35);
      cylinder { <0, r * 0.8, 0>, Tip, r * 0.04 }
      #local i = 0;
      #while (i < 36)
        #local Off = vrotate(<1, 0, 0>, <0, rand(Seed) * 360, rand(Seed) * 150 - 60>) * r * (0.2 + 0.28 * rand(Seed));
        sphere { 0, 1
          scale <0.6 + 0.4 * rand(Seed), 0.35 + 0.2 * rand(Seed), 0.6 + 0.4 * rand(Seed)> * r * 0.14
          rotate <rand(Seed) * 40 - 20, rand(Seed) * 180, rand(Seed) * 40 - 20>
          translate Tip + Off + y * r * 0.2
          texture { Kind translate <rand(Seed) * 40, rand(Seed) * 40, 0> }
        }
        #local i = i + 1;
      #end
      #local j = j + 1;
    #end
    pigment { rgb <0.10, 0.07, 0.05> }
  }
#end
#declare cz = -40;
#while (cz > -470)
  object { BroadTree(7 + rand(Seed) * 3) translate <-34 - rand(Seed) * 20, 0, cz> }
  object { BroadTree(7 + rand(Seed) * 3) translate <34 + rand(Seed) * 20, 0, cz> }
  object { BroadTree(7 + rand(Seed) * 3) translate <-62 - rand(Seed) * 30, 0, cz - 7> }
  object { BroadTree(7 + rand(Seed) * 3) translate <62 + rand(Seed) * 30, 0, cz - 7> }
  #declare cz = cz - 16;
#end
// low hedges bordering the lawns
box { <-26, 0, -2000>, <-24.5, 1.1, -50> texture { Foliage } }
box { <24.5, 0, -2000>, <26, 1.1, -50> texture { Foliage } }

// ---------------------------------------------------------------- light and sky
light_source { <-2800, 620, -1700> color rgb <2.25, 1.42, 0.66> }
light_source { <1500, 3000, -800> color rgb <0.14, 0.17, 0.26> shadowless }

sky_sphere {
  pigment {
    gradient y
    color_map {
      [0.00 rgb <0.96, 0.62, 0.34>]
      [0.05 rgb <0.86, 0.62, 0.46>]
      [0.14 rgb <0.38, 0.44, 0.70>]
      [0.40 rgb <0.13, 0.26, 0.62>]
      [1.00 rgb <0.07, 0.17, 0.50>]
    }
  }
  pigment {
    bozo
    turbulence 0.7 octaves 8 omega 0.68 lambda 2.4
    color_map {
      [0.00 rgbt <1, 1, 1, 1>]
      [0.42 rgbt <1, 1, 1, 1>]
      [0.52 rgbt <1.0, 0.80, 0.56, 0.35>]
      [0.72 rgbt <1.0, 0.70, 0.46, 0.05>]
      [0.88 rgbt <0.92, 0.58, 0.50, 0.0>]
      [1.00 rgbt <0.60, 0.48, 0.58, 0.0>]
    }
    scale <0.2, 0.04, 0.2>
    translate <1.3, 0, 2.1>
  }
}
fog { fog_type 2 distance 2200 color rgb <0.95, 0.78, 0.60> fog_offset 0 fog_alt 25 }

camera {
  perspective
  location <0, CamY, CamZ>
  look_at <0, LookY, 0>
  angle CamAngle
  right x up y
}
